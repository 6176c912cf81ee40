// What both builds' mains share: the Italian texts of Qt's own dialogs, the real services, Form1.
#pragma once

#include "record/Profilo.h"

int avviaProgramma(int argc, char** argv, Profilo profilo);

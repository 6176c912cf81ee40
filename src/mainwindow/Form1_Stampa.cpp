// Form1: the report's entry points.
#include "mainwindow/Form1.h"

void Form1::SpoolDati() {}

void Form1::comandoStampa() {}

void Form1::comandoAnteprima() {}

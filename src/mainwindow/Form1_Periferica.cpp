// Form1: the device link's entry points.
#include "mainwindow/Form1.h"

void Form1::avvioCollegamento() {}

void Form1::Programma() {}

void Form1::Leggi() {}

void Form1::mnuConfigurazione_Click() {}

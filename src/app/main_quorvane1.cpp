// The main program laid out for 640x480 screens.
#include "app/AvvioProgramma.h"

int main(int argc, char** argv) {
    return avviaProgramma(argc, argv, Profilo::Quorvane1);
}

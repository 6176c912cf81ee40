// Asks the real spooler about a job as the printer does, but only once the spooler has finished
// it: hands a file to the queue named as argument between the printer's questions before and
// after, writes "lavoro <id>", waits for a line on its input (the spooler test sends it when the
// job has ended), and then writes "preso" or "non preso". Exit 1 when the queue takes no job.
// Usage: coda_cups_reale <queue> <file>
#include "platform/CodaCups.h"

#include <cstdio>
#include <cups/cups.h>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    CodaCups coda;
    if (!coda.collega() || !coda.prepara(QString::fromLocal8Bit(argv[1]))) {
        std::puts("non pronta");
        return 1;
    }
    coda.primaDellaConsegna();
    const int lavoro = cupsPrintFile(argv[1], argv[2], "Report di prova", 0, nullptr);
    std::printf("lavoro %d\n", lavoro);
    std::fflush(stdout);
    std::string riga;
    std::getline(std::cin, riga);
    std::puts(coda.lavoroCreato() ? "preso" : "non preso");
    return 0;
}

// Drawing the report's pages on any surface, each with its own layout.
#pragma once

#include "report/DatiStampa.h"
#include "report/Impaginazione.h"
#include "report/SuperficieReport.h"

// The printer's medium quality.
inline constexpr int qualitaMedia = -3;

// Draws page 1 or 2 over what the surface holds; leaves the body font and the rules' width.
void DisegnaPagina(SuperficieReport& superficie, const Impaginazione& impaginazione, int pagina,
                   const DatiStampa& dati);

// Both pages as one job; false when the printer could not print it.
bool StampaReport(StampanteReport& stampante, const DatiStampa& dati);

// The number type as its code 0 to 3, shared by the programming file (digit) and the device (byte).
#pragma once

#include "record/DatiProgrammazione.h"

// Anything that is not SMS, FAX or OPT is written as CENTRO.
inline int CodiceTipo(TipoNumero tipo) {
    switch (tipo) {
    case TipoNumero::SMS:
        return 0;
    case TipoNumero::FAX:
        return 1;
    case TipoNumero::OPT:
        return 2;
    default:
        return 3;
    }
}

// Any code but 0, 1 and 2 is read back as CENTRO.
inline TipoNumero TipoDaCodice(int codice) {
    switch (codice) {
    case 0:
        return TipoNumero::SMS;
    case 1:
        return TipoNumero::FAX;
    case 2:
        return TipoNumero::OPT;
    default:
        return TipoNumero::CENTRO;
    }
}

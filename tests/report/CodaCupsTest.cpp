// Whether the spooler took the report's job, decided from what it listed and answered: no
// spooler is asked here.
#include "platform/CodaCups.h"

#include <cups/ipp.h>
#include <gtest/gtest.h>

TEST(CodaCups, TheNewestListedJobIsTheOneNoted) {
    struct Caso {
        std::vector<LavoroElencato> lavori;
        int piuRecente;
    };
    const Caso casi[] = {
        {{}, 0},
        {{{7, IPP_JSTATE_COMPLETED}}, 7},
        // The spooler lists them in no order of ours.
        {{{3, IPP_JSTATE_COMPLETED}, {12, IPP_JSTATE_ABORTED}, {9, IPP_JSTATE_PENDING}}, 12},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(lavoroPiuRecente(c.lavori), c.piuRecente);
}

TEST(CodaCups, AJobCountsAsTakenOnlyWhenTheSpoolerHoldsItOrTookTheDocument) {
    constexpr int prima = 11; // the newest job of this user before ours
    struct Caso {
        const char* nome;
        std::vector<LavoroElencato> lavori;
        int consegna;
        bool accettato;
    };
    const Caso casi[] = {
        // A job newer than any before is ours: its state decides, the answer to the hand-over
        // does not.
        {"ours pending", {{12, IPP_JSTATE_PENDING}}, IPP_STATUS_OK, true},
        {"ours held", {{12, IPP_JSTATE_HELD}}, IPP_STATUS_OK, true},
        {"ours printing", {{12, IPP_JSTATE_PROCESSING}}, IPP_STATUS_OK, true},
        {"ours printed", {{12, IPP_JSTATE_COMPLETED}}, IPP_STATUS_OK, true},
        {"ours listed, answer lost", {{12, IPP_JSTATE_PENDING}}, IPP_STATUS_ERROR_INTERNAL, true},
        {"ours aborted", {{12, IPP_JSTATE_ABORTED}}, IPP_STATUS_OK, false},
        {"ours cancelled", {{12, IPP_JSTATE_CANCELED}}, IPP_STATUS_OK, false},
        {"ours aborted after an earlier good one",
         {{prima, IPP_JSTATE_COMPLETED}, {12, IPP_JSTATE_ABORTED}},
         IPP_STATUS_OK,
         false},
        {"ours pending listed before an earlier aborted one",
         {{12, IPP_JSTATE_PENDING}, {prima, IPP_JSTATE_ABORTED}},
         IPP_STATUS_OK,
         true},
        // No newer job: an earlier one is never taken for ours, the hand-over decides.
        {"earlier aborted, document taken", {{prima, IPP_JSTATE_ABORTED}}, IPP_STATUS_OK, true},
        {"earlier printed, document refused",
         {{prima, IPP_JSTATE_COMPLETED}},
         IPP_STATUS_ERROR_NOT_AUTHORIZED,
         false},
        {"earlier ones only, document refused",
         {{prima - 4, IPP_JSTATE_PENDING}, {prima, IPP_JSTATE_COMPLETED}},
         IPP_STATUS_ERROR_FORBIDDEN,
         false},
        {"nothing listed, document taken", {}, IPP_STATUS_OK, true},
        {"nothing listed, nothing reached the spooler", {}, IPP_STATUS_ERROR_INTERNAL, false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(lavoroAccettato(c.lavori, prima, c.consegna), c.accettato) << c.nome;
}

// Where no job of ours is listed, only a successful status counts: 0x0000 to 0x0007.
TEST(CodaCups, OnlyASuccessfulAnswerToTheHandOverCountsWhereNoJobIsListed) {
    struct Caso {
        int consegna;
        bool accettato;
    };
    const Caso casi[] = {
        {IPP_STATUS_OK, true},
        {IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED, true}, // an option of Qt's the queue lacks
        {IPP_STATUS_OK_EVENTS_COMPLETE, true},
        {IPP_STATUS_REDIRECTION_OTHER_SITE, false},
        {IPP_STATUS_ERROR_BAD_REQUEST, false},
        {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, false},
        {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, false},
        {IPP_STATUS_CUPS_INVALID, false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(lavoroAccettato({}, 0, c.consegna), c.accettato) << std::hex << c.consegna;
}

// The transfer driven chunk by chunk: whole writes and reads against a scripted device, and
// every row of the receive table as a scenario.
#include "link/Trasferimento.h"

#include "link/ImmagineDispositivo.h"
#include "support/link/BancoTrasferimento.h"
#include "support/link/ConfigurazioneDiProva.h"
#include "support/link/NomeCaso.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Kept as a full copy of the text the user sees, so that a change of wording in the program shows
// up as a failing scenario.
const std::string erroreComunicazione =
    "Errore di comunicazione. Non è stata riscontrata alcuna periferica Quorvane collegata alla "
    "porta seriale. Verificare che la stessa sia correttamente collegata alla porta di "
    "comunicazione e, quindi, ritentare.";

// The content of a record that no answer has replaced: as many zero bytes as the record has data
// bytes. A read sends the same zeros as the data of its requests.
std::string zeri(int r) {
    return std::string(static_cast<std::size_t>(byteSpediti(r)), '\0');
}

// What the device should hold after a write: each record's data field at its full count.
std::string campoScritto(const DatiPeriferica& immagine, int r) {
    // n is the full count of the record. x must not be longer than n, or the unsigned subtraction
    // n - x.size() wraps round and the string constructor throws.
    const std::size_t n = static_cast<std::size_t>(byteSpediti(r));
    const std::string& x = immagine[static_cast<std::size_t>(r)];
    // A message is padded with 0xFF at its end. A number record keeps its type in the last byte,
    // so the padding goes between the digits and that byte: "3" with type 0 and a count of 17
    // becomes "3", fifteen 0xFF and the 0. Such a record must therefore hold at least its type
    // byte.
    if (!ImmagineDispositivo::recordNumero(r)) return x + std::string(n - x.size(), '\xFF');
    return x.substr(0, x.size() - 1) + std::string(n - x.size(), '\xFF') + x.back();
}

// The gauge's fill after each record and at the end: 4, then 2, 1 for records 17 to 25, 2,
// then one at a time from 95 to 100.
std::vector<int> indicatoreAtteso() {
    // The sums are 4 after record 1, 4 + 15 x 2 = 34 after record 16, 34 + 9 = 43 after record 25
    // and 43 + 26 x 2 = 95 after record 51. The closing steps then bring 100, which makes 56
    // values.
    std::vector<int> v;
    int p = 0;
    for (int r = 1; r <= 51; ++r)
        v.push_back(p += r == 1 ? 4 : (r > 16 && r < 26) ? 1 : 2);
    for (int i = 0; i < 5; ++i)
        v.push_back(++p);
    return v;
}

// The order in which a device sees the records when none is repeated or skipped; tests compare
// whole lists with it, so a retry or a gap fails them.
std::vector<int> tuttiIRecord() {
    std::vector<int> v;
    for (int r = 1; r <= 51; ++r)
        v.push_back(r);
    return v;
}

// Runs the clock in small steps, checking the gauge's text colour as the fill grows.
void corri(BancoTrasferimento& b, long ms, std::uint32_t coloreRiempimento) {
    // Steps of 10 ms let the colour be looked at many times on the way, where one long step would
    // show only the end. An ASSERT in here leaves this helper, not the test that called it.
    for (long t = 0; t < ms; t += 10) {
        b.avanza(10);
        // The colour counts only while the window is loaded and its gauge is shown. The fill goes
        // 49 after record 28 and 51 after record 29, so the text turns white at record 29 without
        // ever showing 50.
        if (b.finestre.statoCaricato && b.finestre.percentualeVisibile) {
            ASSERT_EQ(b.finestre.testo,
                      b.finestre.percentuale_ >= 50 ? Colore::bianco : coloreRiempimento)
                << b.finestre.percentuale_;
        }
    }
}

} // namespace

// Besides the data, this test fixes the whole course of a write as the windows see it: captions,
// gauge values, order of window calls and the final state.
TEST(Trasferimento, FullWriteOfAll51Records) {
    BancoTrasferimento b;
    b.finestre.configurazioneAttuale = ConfigurazioneDiProva();
    b.dispositivo.accendi();
    b.t.Programma();
    EXPECT_EQ(b.finestre.etichetta, "ATTENDERE...");
    EXPECT_FALSE(b.finestre.principaleAbilitata);
    // These are milliseconds of the test bench's clock, enough for 51 records without retries and
    // for the closing window after them.
    corri(b, 10000, Colore::rosso);

    EXPECT_EQ(b.dispositivo.ricevuti, tuttiIRecord());
    EXPECT_TRUE(b.dispositivo.difetti.empty());
    // The expected image comes from the same RiempiPerScrittura that encodes the configuration, so
    // this test checks the transport and the padding, not the encoding of the fields.
    const DatiPeriferica immagine =
        ImmagineDispositivo::RiempiPerScrittura(ConfigurazioneDiProva());
    for (int r = 1; r <= 51; ++r)
        EXPECT_EQ(b.dispositivo.memoria[r], campoScritto(immagine, r)) << r;
    // The transfer keeps its image after it has ended, and without the 0xFF padding that the
    // device received.
    EXPECT_EQ(b.t.immagine(), immagine);

    EXPECT_TRUE(b.finestre.messaggi.empty());
    EXPECT_EQ(b.finestre.stati,
              (std::vector<std::string>{"ATTENDERE...", "PROGRAMMAZIONE IN CORSO...",
                                        "PROGRAMMAZIONE TERMINATA."}));
    EXPECT_EQ(b.finestre.percentuali, indicatoreAtteso());
    // Pending events are let through five times, as many as the closing steps of the gauge from 96
    // to 100.
    EXPECT_EQ(b.finestre.lasciaEventiChiamate, 5);
    EXPECT_EQ(b.finestre.riempimento, Colore::rosso);
    EXPECT_TRUE(b.finestre.percentualeVisibile);
    EXPECT_FALSE(b.finestre.annullaAbilitato);
    // The window is shown before the main one is disabled, and unloaded at the end. A write puts
    // nothing back into the controls, so the log stops there.
    EXPECT_EQ(b.finestre.registro, (std::vector<std::string>{"mostra", "disabilita", "scarica"}));
    EXPECT_TRUE(b.finestre.aggiornamenti.empty());
    EXPECT_TRUE(b.concluso());
    // The state stays at terminato after the end, while the mode goes back to nessuno.
    EXPECT_EQ(b.t.stato(), StatoComunicazione::terminato);
    EXPECT_EQ(b.t.modo(), ModoTrasferimento::nessuno);
    EXPECT_EQ(b.porta.aperture, 1);
    EXPECT_EQ(b.porta.inviiAChiusa, 0);
    EXPECT_EQ(b.finestre.usiAScaricata, 0);
}

TEST(Trasferimento, FullReadOfAll51Records) {
    BancoTrasferimento b;
    const DatiPeriferica immagine =
        ImmagineDispositivo::RiempiPerScrittura(ConfigurazioneDiProva());
    // The device starts with its records in padded form, as a write would have left them.
    for (int r = 1; r <= 51; ++r)
        b.dispositivo.memoria[r] = campoScritto(immagine, r);
    // An empty configuration on the program's side ensures that the values compared below can only
    // have come from the device.
    b.finestre.configurazioneAttuale = DatiProgrammazione{};
    b.dispositivo.accendi();
    b.t.Leggi();
    corri(b, 10000, Colore::verde);

    EXPECT_EQ(b.dispositivo.ricevuti, tuttiIRecord());
    EXPECT_TRUE(b.dispositivo.difetti.empty());
    // Every read request carries n zero bytes.
    ASSERT_EQ(b.porta.inviati.size(), 51u);
    // A packet is a letter, a count byte, two address bytes, the data and a check code, so the
    // data starts at offset 4.
    for (int r = 1; r <= 51; ++r)
        EXPECT_EQ(b.porta.inviati[r - 1].substr(4, byteSpediti(r)), zeri(r)) << r;

    // One update for the whole read: the records are handed over together at the end, not one by
    // one as they arrive.
    ASSERT_EQ(b.finestre.aggiornamenti.size(), 1u);
    for (int r = 1; r <= 51; ++r)
        EXPECT_EQ(b.finestre.aggiornamenti[0][r], b.dispositivo.memoria[r]) << r;
    // The user's personal details are not among the records, so a decoded read leaves them empty
    // and the expected configuration has to drop them.
    DatiProgrammazione attesa = ConfigurazioneDiProva();
    attesa.cognomeNome = attesa.ragioneSociale = attesa.indirizzoUtente = attesa.localita =
        attesa.cap = attesa.telefono = attesa.note = "";
    EXPECT_EQ(ImmagineDispositivo::DecodificaLettura(b.finestre.aggiornamenti[0]), attesa);

    EXPECT_TRUE(b.finestre.messaggi.empty());
    EXPECT_EQ(b.finestre.stati,
              (std::vector<std::string>{"ATTENDERE...", "LETTURA DATI IN CORSO...",
                                        "LETTURA DATI TERMINATA."}));
    EXPECT_EQ(b.finestre.percentuali, indicatoreAtteso());
    EXPECT_EQ(b.finestre.riempimento, Colore::verde);
    // The records go back into the controls once the progress window has gone.
    EXPECT_EQ(b.finestre.registro,
              (std::vector<std::string>{"mostra", "disabilita", "scarica", "AggiornaCampi"}));
    EXPECT_TRUE(b.concluso());
    EXPECT_EQ(b.t.stato(), StatoComunicazione::terminato);
    EXPECT_EQ(b.t.modo(), ModoTrasferimento::nessuno);
    EXPECT_EQ(b.finestre.usiAScaricata, 0);
}

TEST(Trasferimento, RetriedRecordsCountOnceOnTheGaugeAndTheTransferStillEnds) {
    BancoTrasferimento b;
    b.dispositivo.guasto = [](int r, int volta) {
        using G = DispositivoScriptato::Guasto;
        // The fault hits only the first attempt at a record. Two failures in a row would end the
        // transfer, so the second attempt has to succeed.
        if (volta > 1) return G::nessuno;
        // Record 35 is a multiple of both 5 and 7 and counts as silent, because 5 is tested first.
        // That leaves 7, 14, 21, 28, 42 and 49 as the corrupt ones.
        return r % 5 == 0 ? G::silenzio : r % 7 == 0 ? G::ckErrato : G::nessuno;
    };
    for (int r = 1; r <= 51; ++r)
        b.dispositivo.memoria[r] = DatiRisposta(r);
    b.dispositivo.accendi();
    b.t.Leggi();
    // Each silent record costs a time-out of 3000 ms, so ten of them take 30000 ms and the 10000
    // ms of the other tests would not do.
    b.avanza(60000);
    EXPECT_EQ(b.dispositivo.ricevuti.size(), 51u + 10u + 6u); // ten silent, six corrupt
    EXPECT_TRUE(b.finestre.messaggi.empty());
    // The list is the same as without failures: a repeated record moves the gauge once, when it
    // finally succeeds.
    EXPECT_EQ(b.finestre.percentuali, indicatoreAtteso());
    ASSERT_EQ(b.finestre.aggiornamenti.size(), 1u);
    for (int r = 1; r <= 51; ++r)
        EXPECT_EQ(b.finestre.aggiornamenti[0][r], DatiRisposta(r)) << r;
}

TEST(Trasferimento, AnotherTransferStartsAfreshAfterOneHasEnded) {
    BancoTrasferimento b;
    b.dispositivo.accendi();
    b.t.Programma();
    b.avanza(10000);
    ASSERT_TRUE(b.concluso());
    // Cleared so that the list compared below holds the second transfer alone.
    b.dispositivo.ricevuti.clear();
    for (int r = 1; r <= 51; ++r)
        b.dispositivo.memoria[r] = DatiRisposta(r);
    // The device is switched on again before the second transfer, which begins with a handshake of
    // its own.
    b.dispositivo.accendi();
    b.t.Leggi();
    b.avanza(10000);
    EXPECT_EQ(b.dispositivo.ricevuti, tuttiIRecord());
    EXPECT_EQ(b.finestre.aggiornamenti.size(), 1u);
    EXPECT_EQ(b.finestre.caricamenti, 2);
    EXPECT_EQ(b.finestre.percentuali.back(), 100);
    EXPECT_TRUE(b.concluso());
}

// The watchdog ends a read while a late answer is still coming in. What was left of that
// answer belongs to the transfer that ended: the next read's handshake and requests count.
TEST(Trasferimento, ALateAnswerCutOffByTheWatchdogIsNotCarriedIntoTheNextTransfer) {
    BancoTrasferimento b;
    b.t.Leggi();
    // Handshake, request, time-out after 3000 ms, then the first five bytes of the late answer.
    // Its count byte has announced more bytes than came, so the transfer is in the middle of
    // dropping a packet when the watchdog ends it 5000 ms later.
    b.esegui({R("A"), R("A"), T(3000), R(Risposta(1).substr(0, 5)), T(5000)});
    ASSERT_EQ(b.finestre.messaggi.size(), 1u);
    ASSERT_TRUE(b.concluso());

    for (int r = 1; r <= 51; ++r)
        b.dispositivo.memoria[r] = DatiRisposta(r);
    b.dispositivo.accendi();
    b.t.Leggi();
    b.avanza(10000);
    // Still the one message of the first transfer. If the bytes left to drop were carried over,
    // the first "A"s of the new device would be swallowed as part of the old answer.
    EXPECT_EQ(b.finestre.messaggi.size(), 1u);
    EXPECT_EQ(b.dispositivo.ricevuti, tuttiIRecord());
    ASSERT_EQ(b.finestre.aggiornamenti.size(), 1u);
    for (int r = 1; r <= 51; ++r)
        EXPECT_EQ(b.finestre.aggiornamenti[0][r], DatiRisposta(r)) << r;
    EXPECT_TRUE(b.concluso());
}

namespace {

const Passo H = R("A"); // the handshake, and every later "A"

// What must hold after the last step. inviati joins the packets sent with commas, letter then
// record, as in "S1,S2". The state is 1 before the handshake, 0 while the next "A" is awaited, 2
// while a reply is awaited and 3 inside an answer. tentativi counts the failures in a row of the
// current record. The last two members have defaults, so rows without an error or a stored answer
// can leave them out.
struct Atteso {
    std::string inviati;
    int stato;
    int record;
    int tentativi;
    bool timer1;
    bool timer2;
    int errori = 0;
    std::map<int, std::string> memorizzati = {}; // read: records replaced by an answer
};

// A scenario starts the transfer in the given mode, plays the steps in order and compares the
// result once, after the last of them.
struct Scenario {
    std::string nome;
    int modo;
    std::vector<Passo> passi;
    Atteso atteso;
};

// Cuts an answer into chunks; without quanti it takes the rest of the string. A start beyond the
// end throws, so the offsets in the rows must fit the answers.
std::string pezzo(const std::string& s, std::size_t da, std::size_t quanti = std::string::npos) {
    return s.substr(da, quanti);
}

// A string of its own, because a hex escape takes in the hex digits that follow it: "\xE4A" would
// be one oversized character, not this byte and an "A".
const std::string E4 = "\xE4";
constexpr int W = ModoTrasferimento::scrittura;
constexpr int L = ModoTrasferimento::lettura;

std::vector<Scenario> scenari() {
    const std::string r1 = Risposta(1);
    // The second argument spoils the check code, so this answer has the right length and still
    // fails.
    const std::string cattiva = Risposta(1, false);
    // Data made wholly of "A" shows that inside an answer the byte is data and asks for nothing.
    const std::string conA = Risposta(1, std::string(80, 'A'));
    // Record 1's answer with an "A" and an "S" near the front of its data and in the rest.
    const std::string tardiva = Risposta(1, "xAS" + std::string(37, 'A') + std::string(40, 'S'));
    // 252 is the largest data length: two address bytes, 252 data bytes and the check code make
    // 255, the highest value of the count byte. The pattern mixes the bytes that mean something to
    // the protocol with one that does not.
    std::string datiLunghi;
    for (int i = 0; i < 252; ++i)
        datiLunghi += "AS\xE4x"[i % 4];
    // 197 data bytes and the three others give a count of 200. With the letter and the count byte
    // the answer is 202 bytes long, so the chunks cut at 2, 102 and 201 leave one last byte.
    const std::string lunga200 = Risposta(1, datiLunghi.substr(0, 197));
    const std::string lunga255 = Risposta(1, datiLunghi);
    // To follow a row, take the first "A" as the handshake and the next as the request for record
    // 1. In {H, H, R(E4), H} the acknowledgement leaves state 0 with record 1, and the last "A"
    // sends record 2: "S1,S2", state 2, record 2. A first failure steps the record back to 0 with
    // one attempt counted. A second one leaves it at 1, stops both timers and shows the error.
    std::vector<Scenario> s = {
        // state 1
        {"AA is the handshake and the request for record 1",
         W,
         {R("AA")},
         {"S1", 2, 1, 0, true, true}},
        {"AAA: the third A is dropped while record 1 is outstanding",
         W,
         {R("AAA")},
         {"S1", 2, 1, 0, true, true}},
        {"before the handshake every byte but A is dropped",
         W,
         {R("a"), R(E4), R("sS\xFF")},
         {"", 1, 0, 0, true, false}},
        {"bytes in front of the handshake's A are dropped",
         W,
         {R("a" + E4 + "SA")},
         {"", 0, 0, 0, true, false}},
        // state 0
        {"a lowercase a asks for nothing", W, {H, R("a")}, {"", 0, 0, 0, true, false}},
        {"an acknowledgement in state 0 is dropped", W, {H, R(E4)}, {"", 0, 0, 0, true, false}},
        {"in state 0 the bytes in front of an A are dropped and the A asks for a packet",
         W,
         {H, R("x" + E4 + "a"), R(""), R(E4 + "xA")},
         {"S1", 2, 1, 0, true, true}},
        {"a read answer in state 0 is dropped", L, {H, R(r1)}, {"", 0, 0, 0, true, false}},
        // An answer that comes while none is awaited is dropped whole, framed by its count byte.
        {"in state 0 an A in the data of a late answer asks for nothing",
         L,
         {H, H, T(3000), R(tardiva)},
         {"L1", 0, 0, 1, true, false}},
        {"a late answer is dropped over as many chunks as it takes",
         L,
         {H, H, T(3000), R(pezzo(tardiva, 0, 1)), R(pezzo(tardiva, 1, 3)), R(pezzo(tardiva, 4))},
         {"L1", 0, 0, 1, true, false}},
        {"an A behind a late answer in its chunk asks for the record again",
         L,
         {H, H, T(3000), R(tardiva + "A")},
         {"L1,L1", 2, 1, 1, true, true}},
        {"bytes in front of a late answer are dropped, and the answer with them",
         L,
         {H, H, T(3000), R("x" + E4 + pezzo(tardiva, 0, 9)), R(pezzo(tardiva, 9) + "A")},
         {"L1,L1", 2, 1, 1, true, true}},
        // Count bytes above 127 over many chunks: the length is the byte's unsigned value.
        {"a late answer of count byte 200 is dropped over many chunks",
         L,
         {H, H, T(3000), R(pezzo(lunga200, 0, 2)), R(pezzo(lunga200, 2, 100)),
          R(pezzo(lunga200, 102, 99)), R(pezzo(lunga200, 201) + "A")},
         {"L1,L1", 2, 1, 1, true, true}},
        {"a late answer of count byte 0 is two bytes long",
         L,
         {H, H, T(3000), R(std::string("S\0A", 3))},
         {"L1,L1", 2, 1, 1, true, true}},
        {"before the handshake of a read an S begins a packet that is dropped",
         L,
         {R(pezzo(tardiva, 0, 4)), R(pezzo(tardiva, 4)), R("A")},
         {"", 0, 0, 0, true, false}},
        // A late answer to the transfer before: its "A"s are neither the handshake nor a request.
        {"before the handshake of a read the As in an answer ask for nothing",
         L,
         {R(Risposta(1, "AA" + std::string(78, 'x'))), R("A")},
         {"", 0, 0, 0, true, false}},
        {"a lowercase s in state 0 begins nothing",
         L,
         {H, R(std::string("s\x05") + "A")},
         {"L1", 2, 1, 0, true, true}},
        {"in a write an S in state 0 is no packet: the A behind it counts",
         W,
         {H, R(std::string("S\x05") + "AA")},
         {"S1", 2, 1, 0, true, true}},
        // state 2, write
        {"acknowledged, then the next A sends record 2",
         W,
         {H, H, R(E4), H},
         {"S1,S2", 2, 2, 0, true, true}},
        {"E4 and A in one chunk: acknowledged, and the A asks for record 2",
         W,
         {H, H, R(E4 + "A")},
         {"S1,S2", 2, 2, 0, true, true}},
        {"acknowledgements and As in one chunk are handled one after the other",
         W,
         {H, H, R(E4 + "A" + E4 + "A" + E4)},
         {"S1,S2,S3", 0, 3, 0, true, true}},
        {"in state 2 of a write a head A is dropped", W, {H, H, H}, {"S1", 2, 1, 0, true, true}},
        {"bytes in front of an acknowledgement are dropped, a second one in state 0 too",
         W,
         {H, H, R("Ax" + E4), R("x" + E4)},
         {"S1", 0, 1, 0, true, true}},
        {"a late acknowledgement after a time-out does not count",
         W,
         {H, H, T(3000), R(E4)},
         {"S1", 0, 0, 1, true, false}},
        {"after a late acknowledgement the record is sent again",
         W,
         {H, H, T(3000), R(E4), H},
         {"S1,S1", 2, 1, 1, true, true}},
        {"one time-out, then success",
         W,
         {H, H, T(3000), H, R(E4), H},
         {"S1,S1,S2", 2, 2, 0, true, true}},
        {"two time-outs of one record end the transfer",
         W,
         {H, H, T(3000), H, T(3000)},
         {"S1,S1", 2, 1, 2, false, false, 1}},
        {"the answer timer after an acknowledgement only restarts the watchdog",
         W,
         {H, H, R(E4), T(3000)},
         {"S1", 0, 1, 0, true, false}},
        // state 2 and 3, read
        {"an answer in one chunk",
         L,
         {H, H, R(r1)},
         {"L1", 0, 1, 0, true, false, 0, {{1, DatiRisposta(1)}}}},
        {"an answer split over several chunks",
         L,
         {H, H, R(pezzo(r1, 0, 1)), R(pezzo(r1, 1, 2)), R(pezzo(r1, 3, 40)), R(pezzo(r1, 43))},
         {"L1", 0, 1, 0, true, false, 0, {{1, DatiRisposta(1)}}}},
        {"bytes before the S are dropped",
         L,
         {H, H, R("xA" + E4 + r1)},
         {"L1", 0, 1, 0, true, false, 0, {{1, DatiRisposta(1)}}}},
        {"a chunk without an S is dropped",
         L,
         {H, H, R("A"), R("xyz" + E4)},
         {"L1", 2, 1, 0, true, true}},
        {"a lowercase s is not an answer",
         L,
         {H, H, R("s"), R("sss")},
         {"L1", 2, 1, 0, true, true}},
        {"after a lowercase s the S still starts the answer",
         L,
         {H, H, R("s" + r1)},
         {"L1", 0, 1, 0, true, false, 0, {{1, DatiRisposta(1)}}}},
        {"in state 3 every byte is part of the answer, an A included",
         L,
         {H, H, R(pezzo(conA, 0, 4)), R(pezzo(conA, 4))},
         {"L1", 0, 1, 0, true, false, 0, {{1, std::string(80, 'A')}}}},
        {"an answer of count byte 255 over many chunks takes every data byte it carries",
         L,
         {H, H, R(pezzo(lunga255, 0, 2)), R(pezzo(lunga255, 2, 128)), R(pezzo(lunga255, 130))},
         {"L1", 0, 1, 0, true, false, 0, {{1, datiLunghi}}}},
        {"an answer and the next A in one chunk: stored, and the A asks for record 2",
         L,
         {H, H, R(r1 + "A")},
         {"L1,L2", 2, 2, 0, true, true, 0, {{1, DatiRisposta(1)}}}},
        {"an answer, an A and the next answer in one chunk",
         L,
         {H, H, R(r1 + "A" + Risposta(2) + "x")},
         {"L1,L2", 0, 2, 0, true, false, 0, {{1, DatiRisposta(1)}, {2, DatiRisposta(2)}}}},
        {"the bytes after an answer are no part of it, an S included",
         L,
         {H, H, R(r1 + "S" + r1)},
         {"L1", 0, 1, 0, true, false, 0, {{1, DatiRisposta(1)}}}},
        {"a bad answer and an A in one chunk ask for the record again",
         L,
         {H, H, R(cattiva + "A")},
         {"L1,L1", 2, 1, 1, true, true}},
        {"the answer timer in state 3 only restarts the watchdog",
         L,
         {H, H, R(pezzo(r1, 0, 5)), T(3000)},
         {"L1", 3, 1, 0, true, false}},
        {"an answer after the time-out is dropped",
         L,
         {H, H, T(3000), R(r1)},
         {"L1", 0, 0, 1, true, false}},
        {"one time-out, then success",
         L,
         {H, H, T(3000), H, R(r1)},
         {"L1,L1", 0, 1, 0, true, false, 0, {{1, DatiRisposta(1)}}}},
        {"a first bad check code asks for the record again",
         L,
         {H, H, R(cattiva), H},
         {"L1,L1", 2, 1, 1, true, true}},
        {"a bad check code, then a good answer",
         L,
         {H, H, R(cattiva), H, R(r1)},
         {"L1,L1", 0, 1, 0, true, false, 0, {{1, DatiRisposta(1)}}}},
        {"two bad check codes end the transfer",
         L,
         {H, H, R(cattiva), H, R(cattiva)},
         {"L1,L1", 0, 1, 2, false, false, 1}},
        {"what follows the second bad check code in its chunk is dropped",
         L,
         {H, H, R(cattiva), H, R(cattiva + "A" + r1 + "A")},
         {"L1,L1", 0, 1, 2, false, false, 1}},
        {"a time-out and a bad check code of one record end the transfer",
         L,
         {H, H, T(3000), H, R(cattiva)},
         {"L1,L1", 0, 1, 2, false, false, 1}},
        {"a bad check code and a time-out of one record end the transfer",
         L,
         {H, H, R(cattiva), H, T(3000)},
         {"L1,L1", 2, 1, 2, false, false, 1}},
        {"failures of different records do not add up",
         L,
         {H, H, R(cattiva), H, R(r1), H, T(3000), H, R(Risposta(2))},
         {"L1,L1,L2,L2", 0, 2, 0, true, false, 0, {{1, DatiRisposta(1)}, {2, DatiRisposta(2)}}}},
    };
    // Answers too short for an address and a check code, each with a check code that passes.
    const std::string corte[] = {std::string("S\x00", 2), std::string("S\x01\x01", 3),
                                 std::string("S\x02\x01\x03", 4)};
    // The XOR from the count byte on comes to 0 in these answers, for instance 2 ^ 1 ^ 3, so only
    // their length can give them away. A valid count is at least 3: two address bytes and the
    // check code.
    for (const std::string& corta : corte) {
        // The count byte is a char that to_string takes as a number, so the names read 0, 1 and 2.
        const std::string conteggio = std::to_string(corta[1]);
        // Handled like a spoilt answer: nothing is stored, the record steps back to 0 and the
        // watchdog alone keeps running.
        s.push_back({"count byte " + conteggio + " is a bad check code",
                     L,
                     {H, H, R(corta)},
                     {"L1", 0, 0, 1, true, false}});
        // The second short answer ends the transfer in state 0, but the record stays at 1 because
        // no repeat will follow.
        s.push_back({"count byte " + conteggio + " twice ends the transfer",
                     L,
                     {H, H, R(corta), H, R(corta)},
                     {"L1,L1", 0, 1, 2, false, false, 1}});
    }
    return s;
}

// GoogleTest finds this function by the type of its argument and shows the name of a failing row
// instead of the bytes of the struct.
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.nome;
}

class Scenari : public ::testing::TestWithParam<Scenario> {};

} // namespace

// Common checks for the rows: the packets sent, the state of the transfer, its timers, the windows
// and, for a read, the stored records.
TEST_P(Scenari, EndsAsTheTablesSay) {
    const Scenario& s = GetParam();
    const Atteso& a = s.atteso;
    BancoTrasferimento b;
    if (s.modo == W)
        b.t.Programma();
    else
        b.t.Leggi();
    b.esegui(s.passi);

    EXPECT_EQ(b.inviati(), a.inviati);
    for (const std::string& p : b.porta.inviati) {
        // The count byte leaves out the letter and itself, hence the 2. The cast matters for
        // counts above 127, which a signed char would turn negative.
        EXPECT_EQ(p.size(), static_cast<unsigned char>(p[1]) + 2u);
        // The check code makes the XOR of the bytes from the count to the end come to 0; the
        // letter in front is not part of it.
        EXPECT_EQ(DispositivoScriptato::xorDa(p, 1), 0);
    }
    EXPECT_EQ(b.t.stato(), a.stato);
    // The mode is expected unchanged even in the rows that end in an error, since these end by two
    // failed attempts and such an end leaves the mode set.
    EXPECT_EQ(b.t.modo(), s.modo);
    EXPECT_EQ(b.t.record(), a.record);
    EXPECT_EQ(b.t.fallimenti(), a.tentativi);
    EXPECT_EQ(b.Timer1.attivo(), a.timer1);
    EXPECT_EQ(b.Timer2.attivo(), a.timer2);
    ASSERT_EQ(static_cast<int>(b.finestre.messaggi.size()), a.errori);
    for (const MessaggioVisto& m : b.finestre.messaggi) {
        EXPECT_EQ(m.testo, erroreComunicazione);
        EXPECT_EQ(m.stile, 48);
        EXPECT_EQ(m.titolo, "Attenzione!");
    }
    // In this table an error and the end of the transfer go together. Without one the port is
    // open, the progress window is loaded and the main window is disabled; with one the three are
    // reversed.
    const bool inCorso = a.errori == 0;
    EXPECT_EQ(b.porta.PortOpen(), inCorso);
    EXPECT_EQ(b.finestre.statoCaricato, inCorso);
    EXPECT_EQ(b.finestre.principaleAbilitata, !inCorso);
    // Only a read starts from zeros. In a write the image holds the outgoing records, so the
    // comparison would not apply.
    if (s.modo == L)
        for (int r = 1; r <= 51; ++r) {
            const auto m = a.memorizzati.find(r);
            // A record not listed in memorizzati must still be zeros, which shows that spoilt,
            // late or partial answers leave no trace in the image.
            EXPECT_EQ(b.t.immagine()[r], m == a.memorizzati.end() ? zeri(r) : m->second) << r;
        }
    EXPECT_EQ(b.porta.inviiAChiusa, 0);
    EXPECT_EQ(b.finestre.usiAScaricata, 0);
}

// GoogleTest needs unique names made of letters, digits and underscores, while the rows have free
// text, so NomeCaso builds each name from the row's index and its text.
INSTANTIATE_TEST_SUITE_P(TabellaRicezione, Scenari, ::testing::ValuesIn(scenari()),
                         [](const ::testing::TestParamInfo<Scenario>& i) {
                             return NomeCaso(i.index, i.param.nome);
                         });

TEST(Trasferimento, HandshakeSetsTheWindowForTheMode) {
    for (int modo : {W, L}) {
        BancoTrasferimento b;
        modo == W ? b.t.Programma() : b.t.Leggi();
        // The pause before the handshake makes the restart visible: a watchdog that had merely
        // gone on would have 4000 ms left below, not 5000.
        b.avanza(1000);
        b.ricevi("A");
        EXPECT_EQ(b.finestre.etichetta,
                  modo == W ? "PROGRAMMAZIONE IN CORSO..." : "LETTURA DATI IN CORSO...");
        // The colours are written as numbers here, where the full transfers use Colore::rosso and
        // Colore::verde, so their values are checked too. Red sits in the lowest byte.
        const std::uint32_t colore = modo == W ? 0x0000FF : 0x008000;
        EXPECT_EQ(b.finestre.riempimento, colore);
        EXPECT_EQ(b.finestre.testo, colore);
        EXPECT_TRUE(b.finestre.percentualeVisibile);
        EXPECT_FALSE(b.finestre.annullaAbilitato);
        // The handshake shows the gauge but does not move it; the first 4 percent come with record
        // 1.
        EXPECT_EQ(b.finestre.percentuale_, 0);
        // The watchdog counts its 5000 ms again from the handshake.
        EXPECT_EQ(b.Timer1.interval(), 5000);
        EXPECT_EQ(b.Timer1.restante(), 5000);
    }
}

TEST(Trasferimento, ARecordLongerThanItsCountGoesCut) {
    // A table from another installation with smaller counts than the boxes allow.
    BancoTrasferimento b;
    // The counts are text with a trailing blank, as a table may hold them, and must be read as 4
    // and 5. Both are changed before the transfer starts.
    b.tabella[2].numeroByte = "4 ";
    b.tabella[26].numeroByte = "5 ";
    b.finestre.configurazioneAttuale.messaggioIngresso[0] = "Ingresso aperto";
    b.finestre.configurazioneAttuale.numeri[0] = {"3471234567", TipoNumero::FAX};
    b.dispositivo.accendi();
    b.t.Programma();
    b.avanza(10000);
    EXPECT_TRUE(b.dispositivo.difetti.empty());
    // "Ingresso aperto" is cut to its first four characters to fit the count of 4.
    EXPECT_EQ(b.dispositivo.memoria[2], "Ingr");
    // The count of 5 covers four digits and the type byte. The cut takes digits away and keeps the
    // type, 1 for FAX, as the last byte; cutting the end of the record instead would lose it.
    EXPECT_EQ(b.dispositivo.memoria[26], "3471\x01");
    EXPECT_TRUE(b.finestre.messaggi.empty());
}

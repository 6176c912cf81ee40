// Reading a file's beginning: regular files only, and never a wait on a special file.
#include "platform/LetturaFile.h"
#include "ProvaScrittura.h"
#include "support/FifoSorvegliata.h"

#include <sys/socket.h>
#include <sys/un.h>

namespace {

// The path travels as raw bytes through QByteArray and decodeName, so no text encoding is assumed
// here. The default bound of 1276 is the one both tests below rely on.
std::optional<std::string> leggiInizio(const fs::path& p, std::size_t massimo = 1276) {
    return LeggiFile(QFile::decodeName(QByteArray::fromStdString(p.string())), massimo);
}

// A folder of its own, as the writing tests have.
class LetturaFile : public ScritturaFile {};

} // namespace

TEST_F(LetturaFile, ARegularFileGivesAtMostTheBound) {
    // 4276 bytes whose letter changes exactly at the bound: a correct read is 1276 times 'a', and
    // a single 'b' in the result means it went too far.
    const std::string lungo = std::string(1276, 'a') + std::string(3000, 'b');
    struct Caso {
        std::string contenuto;
        std::string atteso;
    } casi[] = {{"", ""}, {"corto", "corto"}, {lungo, lungo.substr(0, 1276)}};
    for (const Caso& c : casi) {
        // The temporary stream closes at the end of this statement, so the content is on file
        // before the read. Opening it also truncates what the previous case left.
        std::ofstream(base / "f.prg", std::ios::binary) << c.contenuto;
        EXPECT_EQ(leggiInizio(base / "f.prg"), c.atteso) << c.contenuto.size();
    }
}

TEST_F(LetturaFile, NothingButARegularFileIsRead) {
    FifoSorvegliata fifo((base / "tubo.prg").string());
    ASSERT_TRUE(fifo.creata);
    fs::create_directory(base / "cartella.prg");
    const fs::path presa = base / "presa.prg";
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    // copy() adds no terminator; the zeroed struct and the spared last byte supply it.
    presa.string().copy(indirizzo.sun_path, sizeof indirizzo.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo), 0);

    // An empty file gives an empty string, as tested above, while each of these must give no value
    // at all. /dev/zero never reaches an end, so a bound alone would not turn it away.
    for (const fs::path& p : {base / "tubo.prg", base / "cartella.prg", presa,
                              fs::path("/dev/zero"), base / "manca.prg"})
        EXPECT_EQ(leggiInizio(p), std::nullopt) << p;
    EXPECT_FALSE(fifo.lettoreInAttesa());
    ::close(s);
}

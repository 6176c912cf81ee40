// Form1: building the window, its three tabs and the toolbar for the build's profile.
#include "mainwindow/Form1.h"
#include "mainwindow/GeometriaForm1.h"

#include "platform/BarraScorrimento.h"
#include "platform/CasellaTesto.h"
#include "platform/ColoreBgr.h"
#include "platform/ListaDiscesa.h"
#include "platform/PaletteProgramma.h"
#include "platform/PulsanteOpzione.h"
#include "platform/SchedeTab.h"
#include "platform/Twips.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Needed for the captions kept as const char* in tables, such as "Località": its accented letter
// is more than one byte in UTF-8 and would come out garbled if read as Latin-1.
QString u8(const char* testo) {
    return QString::fromUtf8(testo);
}

// Only the Window role changes, on a copy of the widget's palette, so the text and button colours
// stay as they were. Without autoFillBackground a plain child QWidget paints no background and its
// parent would show through.
void sfondo(QWidget* w, unsigned bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ColoreBgr::aQColor(bgr));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Position and size are converted separately, so the right and bottom edges come from the
// converted size, not from converting the edge itself.
QRect aPixel(const Rettangolo& r) {
    return QRect(Twips::aPixel(r.left), Twips::aPixel(r.top), Twips::aPixel(r.width),
                 Twips::aPixel(r.height));
}

// The TypeWriter hint makes Qt look for another fixed-pitch font where Courier New is missing.
// casella() relies on that: it measures one "M" and takes every character to be as wide.
QFont fontCaselle(Profilo profilo) {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(geometriaForm1(profilo).puntiCaselle);
    return f;
}

// A box wide enough for its maximum length (or for a given number of characters).
CasellaTesto* casella(QWidget* parent, Profilo profilo, int larghezza, int caratteriVisibili = 0,
                      CasellaTesto::Tipo tipo = CasellaTesto::Tipo::Riga, int righe = 1) {
    // The parent owns the box, so callers keep only the pointer. The font goes on before the
    // metrics are taken, as the width is computed from it.
    auto* c = new CasellaTesto(tipo, parent);
    c->setFont(fontCaselle(profilo));
    c->setMaxLength(larghezza);
    const QFontMetrics m(c->font());
    // The visible width and the length limit are separate: the notes box shows 40 characters a
    // line whatever its maximum length, while a box given no visible count is sized for its full
    // length.
    const int n = caratteriVisibili > 0 ? caratteriVisibili : larghezza;
    const int extra = tipo == CasellaTesto::Tipo::MultirigaConScorrimento ? 28 : 8;
    // With an "M" 8 pixels wide, the notes box gets 40 * 8 + 28 = 348 pixels; a box without a
    // scroll bar adds only 8 to its characters.
    c->setFixedWidth(m.horizontalAdvance(QLatin1Char('M')) * n + extra);
    // Single-line boxes keep the height Qt gives them; the others are fixed to their number of
    // text lines plus 10 pixels.
    if (tipo != CasellaTesto::Tipo::Riga) c->setFixedHeight(m.lineSpacing() * righe + 10);
    return c;
}

QLabel* etichetta(const QString& testo, QWidget* parent) {
    auto* l = new QLabel(testo, parent);
    return l;
}

} // namespace

// Builds everything in dependency order: the window's palette and font first, then the toolbar and
// the pages, and last the steps that need the finished controls. It must run once, before any
// command touches a field, since the member pointers are filled in here.
void Form1::costruisciFinestra() {
    const GeometriaForm1& g = geometriaForm1(profilo);
    PaletteProgramma::applica(this);
    setWindowTitle(QStringLiteral("Programmazione Quorvane SMS"));
    QFont fontFinestra(QStringLiteral("Arial"));
    fontFinestra.setPointSizeF(8.25);
    // Must come before the pages are built: costruisciIngressi() starts the type buttons' font
    // from font().
    setFont(fontFinestra);
    resize(Twips::aPixel(g.larghezzaProgetto), Twips::aPixel(g.altezzaProgetto));

    centrale = new QWidget(this);
    sfondo(centrale, 0x808080);
    centrale->installEventFilter(this);
    svuotaSuggerimentoSu(centrale);
    setCentralWidget(centrale);

    // Made before the toolbar buttons, which have the same parent: later siblings stack on top, so
    // where they overlap the buttons stay visible and get the clicks.
    Frame5 = new QFrame(centrale);
    Frame5->setFrameShape(QFrame::Box);
    Frame5->setFrameShadow(QFrame::Sunken);
    Frame5->setGeometry(aPixel(g.frame5));
    svuotaSuggerimentoSu(Frame5);
    costruisciBarraComandi(centrale);

    // The body and the tabs in the window's grey, the tabs' captions in dark red.
    SSTab1 = new SchedeTab(ColoreBgr::aQColor(0x808080), ColoreBgr::aQColor(0x000080), centrale);
    SSTab1->setGeometry(aPixel(g.ssTab1));
    SSTab1->setDocumentMode(false);
    // The order of these calls fixes the tab indices used elsewhere: "Nuovo" brings 0 to the front
    // and SSTab1_Click() tests for 1, so a tab put in between means changing both.
    SSTab1->addTab(costruisciDatiUtente(), QStringLiteral("DATI UTENTE"));
    SSTab1->addTab(costruisciIngressi(), QStringLiteral("INGRESSI"));
    SSTab1->addTab(costruisciUscite(), QStringLiteral("USCITE"));
    // The tab control's own surface: its tabs, its border and the margin around each panel.
    svuotaSuggerimentoSu(SSTab1);
    svuotaSuggerimentoSu(SSTab1->tabBar());
    for (int i = 0; i < SSTab1->count(); ++i)
        svuotaSuggerimentoSu(SSTab1->widget(i));
    // Connected after the tabs are in: adding the first tab to an empty QTabWidget already emits
    // currentChanged, at a moment when VScroll1 does not exist yet.
    connect(SSTab1, &QTabWidget::currentChanged, this, &Form1::SSTab1_Click);

    Picture4 = new QWidget(centrale);
    sfondo(Picture4, 0xC0C0C0);
    Label5 = new QLabel(Picture4);
    Label5->move(Twips::aPixel(g.label5.left), Twips::aPixel(g.label5.top));
    QPalette pl = Label5->palette();
    // The value reads blue, green, red: 0x800000 is a dark blue, where the tab captions' 0x000080
    // is a dark red.
    pl.setColor(QPalette::WindowText, ColoreBgr::aQColor(0x800000));
    Label5->setPalette(pl);

    collegaCampi();
    costruisciMenu();
    // Comes after all the pages, because the Tab chain is filled with the pointers they have
    // stored; a control created later would be missing from it.
    ordinaFuoco();
}

// The profile's table decides which buttons exist and where. The index in each entry ties together
// three things: the caption, the slot in Command1 and the case in Command1_Click(). It must stay
// within 0 to 8, and the captions must keep the order of those cases.
void Form1::costruisciBarraComandi(QWidget* parent) {
    const GeometriaForm1& g = geometriaForm1(profilo);
    const std::array<QString, 9> testi = {QStringLiteral("Uscita"),
                                          QStringLiteral("Programma"),
                                          QStringLiteral("Nuovo"),
                                          QStringLiteral("Apri..."),
                                          QStringLiteral("Salva"),
                                          QStringLiteral("Salva come..."),
                                          QStringLiteral("Carica"),
                                          QStringLiteral("Stampa"),
                                          profilo == Profilo::Quorvane1
                                              ? QStringLiteral("Anteprima di stampa")
                                              : QStringLiteral("Anteprima Stampa")};
    for (const PostoPulsante& p : g.pulsanti) {
        auto* b = new QPushButton(testi[std::size_t(p.indice)], parent);
        b->setGeometry(Twips::aPixel(p.left), Twips::aPixel(g.topPulsanti), Twips::aPixel(p.width),
                       Twips::aPixel(g.altezzaPulsanti));
        // Without tracking, Qt sends mouse moves only while a button is held down, and the event
        // filter would not see the pointer merely passing over.
        b->setMouseTracking(true);
        b->installEventFilter(this);
        // Enter presses the button that has the focus, as Space does.
        b->setAutoDefault(true);
        // The lambda captures this copy by value, as it runs on clicks long after the loop
        // variable is gone.
        const int indice = p.indice;
        connect(b, &QPushButton::clicked, this, [this, indice] { Command1_Click(indice); });
        Command1[std::size_t(indice)] = b;
    }
}

// The page is created without a parent; addTab() hands it over to the tab widget, which then owns
// it and, through it, all the fields.
QWidget* Form1::costruisciDatiUtente() {
    const GeometriaForm1& g = geometriaForm1(profilo);
    auto* pagina = new QWidget;
    Picture5 = new QWidget(pagina);
    sfondo(Picture5, 0xC0C0C0);
    // Only the size is taken from the table. The position is relative to the page, with the same 6
    // and 4 pixel margins on all three tabs.
    Picture5->setGeometry(QRect(QPoint(6, 4), aPixel(g.picture5).size()));
    // Disabling the panel disables every field in it, and fermataTab() then skips them all.
    // "Nuovo" enables it again.
    Picture5->setEnabled(false);

    auto* griglia = new QGridLayout(Picture5);
    griglia->setContentsMargins(24, 14, 24, 14);
    griglia->setHorizontalSpacing(10);
    griglia->setVerticalSpacing(profilo == Profilo::Quorvane1 ? 3 : 6);

    // The position in this table is the index in Text5, so reordering the rows also changes which
    // field each index means.
    const std::array<std::pair<const char*, int>, 7> campi = {{
        {"Cognome e Nome ...:", Larghezza::cognomeNome},
        {"Ragione Sociale .....:", Larghezza::ragioneSociale},
        {"Indirizzo ..................:", Larghezza::indirizzoUtente},
        {"Località ...................:", Larghezza::localita},
        {"C.A.P. .....................:", Larghezza::cap},
        {"Telefono .................:", Larghezza::telefono},
        {"Note .......................:", Larghezza::note},
    }};
    // The row counter outlives the loop: it ends at 7, so the device code takes row 7, the service
    // centre list row 8, and the stretch row 9.
    int riga = 0;
    for (std::size_t i = 0; i < campi.size(); ++i, ++riga) {
        const bool note = i == 6;
        Text5[i] = note ? casella(Picture5, profilo, campi[i].second, 40,
                                  CasellaTesto::Tipo::MultirigaConScorrimento,
                                  profilo == Profilo::Quorvane1 ? 4 : 5)
                        : casella(Picture5, profilo, campi[i].second);
        // The notes box is several lines high, so its caption is aligned with the first line
        // instead of the middle.
        griglia->addWidget(etichetta(u8(campi[i].first), Picture5), riga, 0,
                           note ? Qt::AlignTop | Qt::AlignLeft : Qt::AlignVCenter | Qt::AlignLeft);
        griglia->addWidget(Text5[i], riga, 1, Qt::AlignLeft);
    }
    Text8 = casella(Picture5, profilo, Larghezza::codicePeriferica);
    griglia->addWidget(etichetta(u8("Codice Periferica ....:"), Picture5), riga, 0);
    // The row advances only here, after the caption has used it, so that both land on the same
    // row.
    griglia->addWidget(Text8, riga++, 1, Qt::AlignLeft);

    Combo1 = new ListaDiscesa(Picture5);
    QFont fl(g.caselleInCourier ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
    fl.setPointSizeF(g.puntiLista);
    Combo1->setFont(fl);
    // Room for 16 digits plus 40 pixels: with digits 7 pixels wide, 16 * 7 + 40 = 152. It is a
    // minimum, so longer entries can still widen the list.
    Combo1->setMinimumWidth(QFontMetrics(fl).horizontalAdvance(QLatin1Char('0')) * 16 + 40);
    griglia->addWidget(etichetta(u8("Num. Centro Servizi :"), Picture5), riga, 0);
    griglia->addWidget(Combo1, riga++, 1, Qt::AlignLeft);
    // The empty last row and column take the spare space, which keeps the fields together at the
    // top left.
    griglia->setRowStretch(riga, 1);
    griglia->setColumnStretch(2, 1);
    return pagina;
}

// Scrolling is done by hand: Picture2 is the fixed view, Picture3 the content inside it, and Qt
// clips the child to its parent. VScroll1 stands beside the view, on the page, and moves Picture3
// through VScroll1_Change().
QWidget* Form1::costruisciIngressi() {
    const GeometriaForm1& g = geometriaForm1(profilo);
    auto* pagina = new QWidget;
    Picture2 = new QFrame(pagina);
    // With no frame, contentsRect() is the whole of Picture2, which mostraNelRiquadro() takes as
    // the height of the view.
    static_cast<QFrame*>(Picture2)->setFrameShape(QFrame::NoFrame);
    sfondo(Picture2, 0xC0C0C0);
    Picture2->setGeometry(QRect(QPoint(6, 4), aPixel(g.picture2).size()));

    Picture3 = new QWidget(Picture2);
    sfondo(Picture3, 0xC0C0C0);
    Picture3->setGeometry(0, 0, Twips::aPixel(g.larghezzaPicture3),
                          Twips::aPixel(g.altezzaPicture3));

    // Kept under its own type as well, because prendiRotellaDa() is called on it further down.
    auto* barra = new BarraScorrimento(Qt::Vertical, pagina);
    VScroll1 = barra;
    // The table's distance between view and bar is converted, then the view's own 6 pixel offset
    // is added. At 15 twips a pixel, a distance of 9000 gives 600 + 6 = 606. Top and height match
    // the view's.
    VScroll1->setGeometry(Twips::aPixel(g.leftVScroll1 - g.picture2.left) + 6, 4,
                          Twips::aPixel(larghezzaVScroll1), Picture2->height());
    // Range and steps are in twips, not pixels: at 15 twips a pixel an arrow click moves about 17
    // pixels and a page about 67. Whoever sets the value must convert first, as
    // mostraNelRiquadro() does.
    VScroll1->setRange(0, massimoProgettoVScroll1);
    VScroll1->setSingleStep(250);
    VScroll1->setPageStep(1000);
    // The content moves when the thumb is released, not while it is dragged.
    VScroll1->setTracking(false);
    // The wheel over the content turns the bar.
    barra->prendiRotellaDa(Picture2);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form1::VScroll1_Change);

    const bool piccolo = profilo == Profilo::Quorvane1;
    QFont fontOpzioni = font();
    if (g.caselleInCourier) {
        fontOpzioni = QFont(QStringLiteral("Courier New"));
        fontOpzioni.setPointSizeF(g.puntiCaselle);
    }

    auto* colonna = new QVBoxLayout(Picture3);
    colonna->setContentsMargins(piccolo ? 6 : 14, 10, piccolo ? 6 : 14, 10);
    colonna->setSpacing(piccolo ? 14 : 20);

    auto* datiUtente = new QGroupBox(QStringLiteral("Dati Utente"), Picture3);
    auto* du = new QHBoxLayout(datiUtente);
    du->addWidget(etichetta(QStringLiteral("Messaggio dati utente"), datiUtente), 0, Qt::AlignTop);
    Text6 = casella(datiUtente, profilo, Larghezza::messaggioDatiUtente, piccolo ? 44 : 48,
                    CasellaTesto::Tipo::Multiriga, 2);
    du->addWidget(Text6, 0, Qt::AlignLeft);
    du->addStretch(1);
    colonna->addWidget(datiUtente);

    // One row per number: caption, box, and the four types in a frame of their own.
    auto righeNumeri = [&](QGroupBox* riquadro, QGridLayout* griglia, int primaRiga, int primoK,
                           int quanti) {
        for (int n = 0; n < quanti; ++n) {
            // k is the number's index over the whole window, shared by Text3 and the four option
            // arrays, while the caption restarts at 1 in each frame: "Numero 3" of "Ingresso 2" is
            // 5 + 2 = 7.
            const auto k = std::size_t(primoK + n);
            griglia->addWidget(etichetta(QStringLiteral("Numero %1").arg(n + 1), riquadro),
                               primaRiga + n, 0);
            Text3[k] = casella(riquadro, profilo, Larghezza::numero);
            griglia->addWidget(Text3[k], primaRiga + n, 1);
            // Radio buttons exclude each other among those with the same parent. Placed straight
            // in the group box, the types of all its numbers would form one group with a single
            // choice; fermataTab() also looks for the chosen one among the siblings.
            auto* tipi = new QFrame(riquadro);
            tipi->setFrameShape(QFrame::NoFrame);
            auto* t = new QGridLayout(tipi);
            t->setContentsMargins(0, 0, 0, 0);
            t->setHorizontalSpacing(piccolo ? 0 : 4);
            t->setVerticalSpacing(0);
            Option1[k] = new PulsanteOpzione(QStringLiteral("SMS"), tipi);
            Option2[k] = new PulsanteOpzione(QStringLiteral("FAX"), tipi);
            Option3[k] = new PulsanteOpzione(QStringLiteral("OPT"), tipi);
            Option4[k] = new PulsanteOpzione(QStringLiteral("CENTRO"), tipi);
            const std::array<PulsanteOpzione*, 4> quattro = {Option1[k], Option2[k], Option3[k],
                                                             Option4[k]};
            for (std::size_t i = 0; i < quattro.size(); ++i) {
                quattro[i]->setFont(fontOpzioni);
                // Two by two: SMS and FAX above, OPT (i = 2, row 1, column 0) and CENTRO below.
                t->addWidget(quattro[i], int(i / 2), int(i % 2));
            }
            // Gives every number a chosen type from the start, and so a single Tab stop: with none
            // chosen, fermataTab() would stop on all four.
            Option1[k]->setChecked(true);
            griglia->addWidget(tipi, primaRiga + n, 2);
        }
    };
    // Builds one frame and stores its boxes: i is the place in Text4, primoK the first number's
    // index. The message takes row 0 across columns 1 and 2, the numbers start at row 1, and
    // column 3 absorbs the spare width.
    auto ingresso = [&](const QString& titolo, int i, int primoK, int quanti) {
        auto* riquadro = new QGroupBox(titolo, Picture3);
        auto* griglia = new QGridLayout(riquadro);
        if (piccolo) griglia->setContentsMargins(4, 4, 2, 4);
        griglia->setHorizontalSpacing(piccolo ? 4 : 8);
        griglia->setVerticalSpacing(piccolo ? 2 : 4);
        griglia->addWidget(etichetta(QStringLiteral("Messaggio"), riquadro), 0, 0);
        Text4[std::size_t(i)] = casella(riquadro, profilo, Larghezza::messaggio);
        griglia->addWidget(Text4[std::size_t(i)], 0, 1, 1, 2, Qt::AlignLeft);
        righeNumeri(riquadro, griglia, 1, primoK, quanti);
        griglia->setColumnStretch(3, 1);
        return riquadro;
    };
    // Equal stretch gives both frames an equal claim on the width; the top alignment keeps a
    // shorter one from being stretched to its neighbour's height.
    auto coppia = [&](QWidget* a, QWidget* b) {
        auto* r = new QHBoxLayout;
        r->setSpacing(piccolo ? 6 : 12);
        r->addWidget(a, 1, Qt::AlignTop);
        r->addWidget(b, 1, Qt::AlignTop);
        colonna->addLayout(r);
    };
    // The frames of a row are made one after the other, left first.
    QGroupBox* ingresso1 = ingresso(QStringLiteral("Ingresso 1"), 0, 0, 5);
    QGroupBox* ingresso2 = ingresso(QStringLiteral("Ingresso 2"), 1, 5, 5);
    // The frames are not built inside this call's arguments, because C++ does not fix the order in
    // which arguments are evaluated.
    coppia(ingresso1, ingresso2);
    QGroupBox* ingresso3 = ingresso(QStringLiteral("Ingresso 3"), 2, 10, 5);
    QGroupBox* ingresso4 = ingresso(QStringLiteral("Ingresso 4"), 3, 15, 5);
    coppia(ingresso3, ingresso4);

    // Built without ingresso(), as this input has two messages, one per state, where the others
    // have one.
    auto* ingresso5 = new QGroupBox(QStringLiteral("Ingresso 5"), Picture3);
    {
        auto* griglia = new QGridLayout(ingresso5);
        if (piccolo) griglia->setContentsMargins(4, 4, 2, 4);
        griglia->setHorizontalSpacing(piccolo ? 4 : 8);
        griglia->setVerticalSpacing(piccolo ? 2 : 4);
        auto* messaggi = new QHBoxLayout;
        messaggi->setSpacing(piccolo ? 8 : 16);
        // The second value is the index in Text4: 4 and 5 belong here, so the battery's message is
        // number 6.
        const std::array<std::pair<const char*, std::size_t>, 2> stati = {
            {{"Messaggio di stato aperto", 4}, {"Messaggio di stato chiuso", 5}}};
        for (const auto& [testo, i] : stati) {
            auto* c = new QVBoxLayout;
            c->setSpacing(1);
            c->addWidget(etichetta(QString::fromUtf8(testo), ingresso5));
            Text4[i] = casella(ingresso5, profilo, Larghezza::messaggio);
            c->addWidget(Text4[i]);
            messaggi->addLayout(c);
        }
        messaggi->addStretch(1);
        griglia->addLayout(messaggi, 0, 0, 1, 4);
        // These numbers are 22 and 23, and the battery's 20 and 21, although this frame stands
        // first on the screen. ordinaFuoco() uses the same indices, so the two must change
        // together.
        righeNumeri(ingresso5, griglia, 1, 22, 2);
        griglia->setColumnStretch(3, 1);
    }
    QGroupBox* batteria = ingresso(QStringLiteral("Batteria Scarica"), 6, 20, 2);
    coppia(ingresso5, batteria);
    colonna->addStretch(1);
    return pagina;
}

QWidget* Form1::costruisciUscite() {
    const GeometriaForm1& g = geometriaForm1(profilo);
    auto* pagina = new QWidget;
    Picture1 = new QWidget(pagina);
    sfondo(Picture1, 0xC0C0C0);
    // Takes the size of the "DATI UTENTE" panel, so the two tabs match.
    Picture1->setGeometry(QRect(QPoint(6, 4), aPixel(g.picture5).size()));
    const bool piccolo = profilo == Profilo::Quorvane1;

    auto* colonna = new QVBoxLayout(Picture1);
    colonna->setContentsMargins(piccolo ? 8 : 16, 12, piccolo ? 8 : 16, 12);
    colonna->setSpacing(piccolo ? 10 : 16);
    auto* riga = new QHBoxLayout;
    riga->setSpacing(piccolo ? 6 : 12);
    // Each output uses two places in Text1 and Text2: u for activation and u + 4 for deactivation,
    // so "Uscita 3" has 2 and 6. The offset holds only while there are no more than four outputs;
    // beyond that the halves would overlap.
    for (std::size_t u = 0; u < numeroUscite; ++u) {
        auto* riquadro = new QGroupBox(QStringLiteral("Uscita %1").arg(u + 1), Picture1);
        auto* c = new QVBoxLayout(riquadro);
        c->setSpacing(2);
        c->addWidget(etichetta(QStringLiteral("Codice di attivazione"), riquadro));
        Text1[u] = casella(riquadro, profilo, Larghezza::codice);
        c->addWidget(Text1[u]);
        c->addWidget(etichetta(QStringLiteral("Messaggio di risposta"), riquadro));
        Text2[u] = casella(riquadro, profilo, Larghezza::messaggio);
        c->addWidget(Text2[u]);
        c->addSpacing(piccolo ? 8 : 16);
        c->addWidget(etichetta(QStringLiteral("Codice di disattivazione"), riquadro));
        Text1[u + 4] = casella(riquadro, profilo, Larghezza::codice);
        c->addWidget(Text1[u + 4]);
        c->addWidget(etichetta(QStringLiteral("Messaggio di risposta "), riquadro));
        Text2[u + 4] = casella(riquadro, profilo, Larghezza::messaggio);
        c->addWidget(Text2[u + 4]);
        riga->addWidget(riquadro, 1, Qt::AlignTop);
    }
    colonna->addLayout(riga);

    auto* interrogazione = new QGroupBox(QStringLiteral("Interrogazione a distanza"), Picture1);
    auto* ri = new QHBoxLayout(interrogazione);
    ri->addWidget(etichetta(QStringLiteral("Codice di interrogazione a distanza\n"
                                           "(con risposta al numero chiamante)"),
                            interrogazione));
    Text7 = casella(interrogazione, profilo, Larghezza::codice);
    ri->addWidget(Text7);
    ri->addStretch(1);
    colonna->addWidget(interrogazione);
    colonna->addStretch(1);
    return pagina;
}

// "INGRESSI" starts from the top each time it comes to the front. Setting the bar is enough, since
// its valueChanged moves the content; if it is already at 0 nothing is emitted and nothing needs
// moving.
void Form1::SSTab1_Click(int scheda) {
    if (scheda == 1) VScroll1->setValue(0);
}

// The scroll value is the content's upward shift in twips.
void Form1::VScroll1_Change(int valore) {
    // At 15 twips a pixel, a value of 1500 puts Picture3 at y = -100. mostraNelRiquadro() reads
    // the scroll position back from that y, so nothing else should move the panel vertically.
    Picture3->move(0, -Twips::aPixel(valore));
}

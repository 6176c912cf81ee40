#include "platform/CasellaTesto.h"

#include "platform/Cp1252.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int backspace = 8;

// In the multi-line boxes a stored CR LF is a paragraph break of the document, a lone LF a line
// separator, and every other control byte but the tab a private character, so that whatever a
// programming file holds there is written back byte for byte.
constexpr char16_t paragrafo = 0x2029;
constexpr char16_t separatoreRiga = 0x2028;
constexpr char16_t controlloPrivato = 0xE000;

QString daMemorizzato(const QString& t) {
    QString v;
    v.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c == '\r' && i + 1 < t.size() && t[i + 1] == QLatin1Char('\n')) {
            v.append(QChar(paragrafo));
            ++i;
        } else if (c == '\n') {
            v.append(QChar(separatoreRiga));
        } else if (c < 0x20 && c != '\t') {
            v.append(QChar(char16_t(controlloPrivato + c)));
        } else {
            v.append(t[i]);
        }
    }
    return v;
}

QString aMemorizzato(const QString& v) {
    QString t;
    t.reserve(v.size());
    for (QChar ch : v) {
        const char16_t c = ch.unicode();
        if (c == paragrafo)
            t.append(QStringLiteral("\r\n"));
        else if (c == separatoreRiga)
            t.append(QLatin1Char('\n'));
        else if (c >= controlloPrivato && c < controlloPrivato + 0x20)
            t.append(QChar(char16_t(c - controlloPrivato)));
        else
            t.append(ch);
    }
    return t;
}

// The code the key filter sees for a character: its Windows-1252 code, 256 for any other.
int codiceCarattere(QChar c) {
    const int codice = Cp1252::codice(c);
    return codice < 0 ? 256 : codice;
}

bool tastoDiMovimento(int tasto) {
    switch (tasto) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

// Ctrl with a letter gives the control code of that letter (Ctrl+V is 22), which the key
// filters expect and drop.
bool comboCtrlLettera(const QKeyEvent* e) {
    const auto mod = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return mod == Qt::ControlModifier && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z;
}

// Alt without Ctrl, or the Super key with anything: keys of the menus and of the desktop, never
// typed characters. A right Alt that picks a layout's third level comes without the Alt
// modifier, so no character typed with it is lost.
bool conTastoDiComando(const QKeyEvent* e) {
    const auto mod = e->modifiers();
    return ((mod & Qt::AltModifier) && !(mod & Qt::ControlModifier)) || (mod & Qt::MetaModifier);
}

} // namespace

CasellaTesto::CasellaTesto(Tipo tipo, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* e = nullptr;
    if (tipo == Tipo::Riga) {
        riga = new QLineEdit(this);
        riga->setMaxLength(lunghezzaMassima);
        connect(riga, &QLineEdit::textChanged, this, &CasellaTesto::controllaCambio);
        e = riga;
    } else {
        area = new QPlainTextEdit(this);
        area->setTabChangesFocus(true);
        area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        area->setVerticalScrollBarPolicy(
            tipo == Tipo::MultirigaConScorrimento ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->viewport()->installEventFilter(this);
        area->viewport()->setAcceptDrops(false);
        connect(area, &QPlainTextEdit::textChanged, this, &CasellaTesto::controllaCambio);
        e = area;
    }
    e->setAcceptDrops(false);
    // Input methods (dead keys, compose sequences) are welcome: what they commit is typed
    // through the key filter character by character.
    e->setAttribute(Qt::WA_InputMethodEnabled, true);
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(e, &QWidget::customContextMenuRequested, this, &CasellaTesto::menuContestuale);
    e->installEventFilter(this);
    layout->addWidget(e);
    setFocusProxy(e);
    setFocusPolicy(e->focusPolicy());
}

QWidget* CasellaTesto::editore() const {
    if (riga) return riga;
    return area;
}

QString CasellaTesto::testoVisibile() const {
    return riga ? riga->text() : area->document()->toRawText();
}

void CasellaTesto::sostituisciVisibile(const QString& testo) {
    if (riga)
        riga->setText(testo);
    else
        area->setPlainText(testo);
}

// Length as the stored text counts it: a paragraph break of a multi-line box is CR LF.
int CasellaTesto::lunghezzaEsterna(const QString& visibile) const {
    return int(visibile.size() + (area ? visibile.count(QChar(paragrafo)) : 0));
}

int CasellaTesto::lunghezzaSelezione() const {
    if (riga) return int(riga->selectedText().size());
    return lunghezzaEsterna(area->textCursor().selectedText());
}

std::string CasellaTesto::testo() const {
    return Cp1252::daQString(area ? aMemorizzato(testoVisibile()) : testoVisibile());
}

void CasellaTesto::impostaTesto(const std::string& bytes) {
    QString t = Cp1252::aQString(bytes.substr(0, std::size_t(lunghezzaMassima)));
    if (area) t = daMemorizzato(t);
    if (t != testoVisibile()) sostituisciVisibile(t);
}

void CasellaTesto::setMaxLength(int lunghezza) {
    lunghezzaMassima = lunghezza;
    if (riga)
        riga->setMaxLength(lunghezza);
    else
        controllaCambio();
}

void CasellaTesto::controllaCambio() {
    if (inRitaglio) return;
    QString t = testoVisibile();
    if (area && lunghezzaEsterna(t) > lunghezzaMassima) {
        // Safety net for any way of insertion that the key and paste filters did not see.
        while (lunghezzaEsterna(t) > lunghezzaMassima)
            t.chop(1);
        inRitaglio = true;
        area->setPlainText(t);
        area->moveCursor(QTextCursor::End);
        inRitaglio = false;
    }
    if (t != ultimoTesto) {
        ultimoTesto = t;
        emit Change();
    }
}

void CasellaTesto::inserisci(const QString& testo) {
    if (riga)
        riga->insert(testo);
    else
        area->insertPlainText(testo);
}

void CasellaTesto::incollaFiltrato(const QString& testo) {
    if ((riga && riga->isReadOnly()) || (area && area->isReadOnly())) return;
    QString filtrato;
    for (QChar c : testo) {
        const int risultato = filtra(codiceCarattere(c));
        if (risultato <= 0 || risultato == backspace || risultato > 255) continue;
        filtrato.append(Cp1252::aQString(std::string(1, static_cast<char>(risultato))));
    }
    const int spazio =
        lunghezzaMassima - (lunghezzaEsterna(testoVisibile()) - lunghezzaSelezione());
    if (spazio <= 0) return;
    filtrato.truncate(spazio);
    if (!filtrato.isEmpty()) inserisci(filtrato);
}

// The box's own context menu: its paste goes through the key filter like typing.
void CasellaTesto::menuContestuale(const QPoint& posizione) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool selezione = lunghezzaSelezione() > 0;
    const bool modificabile = riga ? !riga->isReadOnly() : !area->isReadOnly();

    QAction* annulla = menu->addAction(QStringLiteral("&Annulla"), this, [this] {
        if (riga)
            riga->undo();
        else
            area->undo();
    });
    annulla->setEnabled(modificabile &&
                        (riga ? riga->isUndoAvailable() : area->document()->isUndoAvailable()));
    menu->addSeparator();
    menu->addAction(QStringLiteral("&Taglia"), this,
                    [this] {
                        if (riga)
                            riga->cut();
                        else
                            area->cut();
                    })
        ->setEnabled(modificabile && selezione);
    menu->addAction(QStringLiteral("&Copia"), this,
                    [this] {
                        if (riga)
                            riga->copy();
                        else
                            area->copy();
                    })
        ->setEnabled(selezione);
    QAction* incolla = menu->addAction(QStringLiteral("&Incolla"), this, [this] {
        incollaFiltrato(QApplication::clipboard()->text());
    });
    incolla->setObjectName(QStringLiteral("edit-paste"));
    incolla->setEnabled(modificabile && !QApplication::clipboard()->text().isEmpty());
    menu->addAction(QStringLiteral("&Elimina"), this,
                    [this] {
                        if (riga)
                            riga->del();
                        else
                            area->textCursor().removeSelectedText();
                    })
        ->setEnabled(modificabile && selezione);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Seleziona &tutto"), this, [this] {
        if (riga)
            riga->selectAll();
        else
            area->selectAll();
    });
    menu->popup(editore()->mapToGlobal(posizione));
}

bool CasellaTesto::tastoPremuto(QKeyEvent* e) {
    int codice = -1;
    if (comboCtrlLettera(e)) {
        codice = e->key() - Qt::Key_A + 1;
    } else if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
        return true; // Alt+Backspace among them, where the key scheme has it
    } else if (e->key() == Qt::Key_Backspace) {
        codice = (e->modifiers() & Qt::ControlModifier) ? 127 : backspace;
    } else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        codice = 13;
    } else if (e->matches(QKeySequence::Paste)) {
        incollaFiltrato(QApplication::clipboard()->text());
        return true;
    } else if (tastoDiMovimento(e->key()) || e->text().isEmpty()) {
        return false;
    } else if (conTastoDiComando(e)) {
        return true;
    } else {
        codice = codiceCarattere(e->text().front());
    }

    const int risultato = filtra(codice);
    if (risultato == backspace && e->key() == Qt::Key_Backspace &&
        !(e->modifiers() & Qt::ControlModifier))
        return false;
    // A key whose character the filter keeps as it is goes in as the editor inserts it.
    if (risultato == codice && risultato >= 32 && risultato <= 255 && !pieno() &&
        e->text() == Cp1252::aQString(std::string(1, static_cast<char>(risultato))))
        return false;
    digitaCodice(risultato);
    return true;
}

int CasellaTesto::filtra(int codice) const {
    return KeyPress ? KeyPress(codice) : codice;
}

bool CasellaTesto::pieno() const {
    if (riga) return riga->text().size() - riga->selectedText().size() >= lunghezzaMassima;
    return lunghezzaEsterna(testoVisibile()) - lunghezzaSelezione() >= lunghezzaMassima;
}

// What the filter gave for a typed character: 0 (or a code outside Windows-1252) drops it, 8
// deletes as Backspace does, any other control code is never inserted.
void CasellaTesto::digitaCodice(int risultato) {
    if (risultato <= 0 || risultato > 255) return;
    if (risultato == backspace) {
        QKeyEvent cancella(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(editore(), &cancella);
        return;
    }
    if (risultato < 32 || pieno()) return;
    inserisci(Cp1252::aQString(std::string(1, static_cast<char>(risultato))));
}

// Each character an input method commits (a dead key's accent, a composed letter) is typed
// as a key with that character would be. A preedit text is not shown: only what the filter
// lets through may appear in the box.
void CasellaTesto::testoComposto(const QInputMethodEvent* e) {
    if ((riga && riga->isReadOnly()) || (area && area->isReadOnly())) return;
    for (QChar c : e->commitString()) {
        digitaCodice(filtra(codiceCarattere(c)));
    }
}

bool CasellaTesto::eventFilter(QObject* oggetto, QEvent* evento) {
    const bool sulViewport = area && oggetto == area->viewport();
    if (oggetto != editore() && !sulViewport) return QWidget::eventFilter(oggetto, evento);

    switch (evento->type()) {
    case QEvent::ShortcutOverride: {
        // Ctrl with a letter is never the box's own: the window's shortcuts must get it.
        auto* e = static_cast<QKeyEvent*>(evento);
        if (comboCtrlLettera(e)) {
            e->ignore();
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
        if (!sulViewport) return tastoPremuto(static_cast<QKeyEvent*>(evento));
        break;
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(evento);
        if (e->button() == Qt::MiddleButton) {
            incollaFiltrato(QApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        break;
    }
    case QEvent::FocusIn: {
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (!sulViewport && motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason)
            emit GotFocus();
        break;
    }
    case QEvent::FocusOut: {
        // Disabling or closing the window takes the focus away too; that is no move of the
        // user's, and a command started from a shortcut must see the box as it stands.
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        const QWidget* finestra = editore()->window();
        if (!sulViewport && motivo != Qt::PopupFocusReason &&
            motivo != Qt::ActiveWindowFocusReason && finestra->isEnabled() && finestra->isVisible())
            emit LostFocus();
        break;
    }
    case QEvent::InputMethod: {
        if (!sulViewport) testoComposto(static_cast<QInputMethodEvent*>(evento));
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(oggetto, evento);
}

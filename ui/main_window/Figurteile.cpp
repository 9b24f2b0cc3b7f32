// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/Figurteile.h"

#include "Beschreibung.h"
#include "main_window/Zeichenflaeche.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

// One piece: no object of its own, so the accessibility cache owns it once
// registered, and the pieces' holder deletes it through the cache.
class Figurteil final : public QAccessibleInterface
{
public:
    // Create pieces only with new, since the cache takes them over at once. A piece with a parent
    // hangs itself into the parent's list; one without is a whole and must be kept by the caller.
    Figurteil(Zeichenflaeche *flaeche, Figurteil *eltern, const QRect &bereich, const QString &text)
        : m_flaeche(flaeche), m_eltern(eltern), m_bereich(bereich), m_text(text)
    {
        // Registering gives the piece its unique id, which stands in for the missing QObject in
        // events and when it is deleted.
        QAccessible::registerAccessibleInterface(this);
        if (eltern)
            eltern->m_kinder.push_back(this);
    }

    // The constructor has already added the new piece to this one, so the returned pointer is only
    // for adding more below it.
    Figurteil *Kind(const QRect &bereich, const QString &text)
    {
        return new Figurteil(m_flaeche, this, bereich, text);
    }

    // Deletes the piece and all it holds.
    void Verwerfen()
    {
        // Children go first, while the list that reaches them still exists. A discarded child does
        // not strike itself from its parent's list, so start from a whole.
        for (Figurteil *kind : m_kinder)
            kind->Verwerfen();
        m_kinder.clear();
        // Deletes this very object through the cache; no member may be touched afterwards.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(this));
    }

    // A reader may still hold a piece when the area is gone; the QPointer is null then, and the
    // piece reports itself invalid.
    bool isValid() const override { return !m_flaeche.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_flaeche ? m_flaeche->window()->windowHandle() : nullptr; }

    // Takes screen coordinates, as rect() returns them, and looks one level down only.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (Figurteil *kind : m_kinder)
            if (kind->rect().contains(x, y))
                return kind;
        return nullptr;
    }

    QAccessibleInterface *parent() const override
    {
        // A whole has no parent piece, so the area's own interface stands above it and closes the
        // chain up to the window.
        if (m_eltern)
            return m_eltern;
        return m_flaeche ? QAccessible::queryAccessibleInterface(m_flaeche.data()) : nullptr;
    }

    QAccessibleInterface *child(int index) const override
    {
        // The sign is tested before the cast: -1 as std::size_t would be a huge number.
        return index >= 0 && std::size_t(index) < m_kinder.size() ? m_kinder[std::size_t(index)] : nullptr;
    }

    int childCount() const override { return int(m_kinder.size()); }

    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        const auto stelle = std::find(m_kinder.begin(), m_kinder.end(), kind);
        return stelle == m_kinder.end() ? -1 : int(stelle - m_kinder.begin());
    }

    QString text(QAccessible::Text art) const override { return art == QAccessible::Name ? m_text : QString(); }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        // Worked out at each call from the area's present position, so the pieces follow when the
        // window is moved.
        if (!m_flaeche)
            return {};
        return {m_flaeche->mapToGlobal(m_bereich.topLeft()), m_bereich.size()};
    }

    QAccessible::Role role() const override { return QAccessible::Graphic; }

    QAccessible::State state() const override
    {
        QAccessible::State zustand;
        zustand.invisible = !m_flaeche || !m_flaeche->isVisible();
        return zustand;
    }

private:
    QPointer<Zeichenflaeche> m_flaeche;
    // Null for a whole.
    Figurteil *m_eltern;
    // In the area's own coordinates, fixed when the piece is built.
    QRect m_bereich;
    QString m_text;
    // Filled in the order of building, which is the order a reader walks.
    std::vector<Figurteil *> m_kinder;
};

namespace {

using engine::Lesereihe;

QString Lage(std::size_t viertel)
{
    return QString::fromStdString(engine::Lagewort(viertel));
}

// The quarter of a block by column digit * 2 + row digit, rows counted from
// the bottom, where the widget counts them from the top.
QRect Viertel(const QRect &block, std::size_t viertel)
{
    // In an 8 by 8 block at the origin, quarter 1 has column 0 and row 1 and starts at (0,0), the
    // upper left; quarter 2 has column 1 and row 0 and starts at (4,4), the lower right. Halves
    // are rounded down: with a width of 5, the last column belongs to no quarter.
    const int breite = block.width() / 2;
    const int hoehe = block.height() / 2;
    return {block.x() + int(viertel / 2) * breite, block.y() + int(1 - viertel % 2) * hoehe, breite, hoehe};
}

Figurteile *TeileVon(QObject *flaeche)
{
    // The holder is found as a direct child of the area, so it must keep the area as its QObject
    // parent. Null if there is none.
    return flaeche->findChild<Figurteile *>(QString(), Qt::FindDirectChildrenOnly);
}

// The drawing area as an image whose children are the pieces it shows.
class Flaechenschnittstelle : public QAccessibleWidget
{
public:
    explicit Flaechenschnittstelle(Zeichenflaeche *flaeche) : QAccessibleWidget(flaeche, QAccessible::Graphic) {}

    const std::vector<Figurteil *> &Ganze() const
    {
        // Stands in when the area has no holder, so that callers can count and index without a
        // check.
        static const std::vector<Figurteil *> keine;
        const Figurteile *teile = TeileVon(object());
        return teile ? teile->Ganze() : keine;
    }

    int childCount() const override { return int(Ganze().size()); }

    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && std::size_t(index) < Ganze().size() ? Ganze()[std::size_t(index)] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        // One reference for both iterators, which must come from the same list.
        const auto &ganze = Ganze();
        const auto stelle = std::find(ganze.begin(), ganze.end(), kind);
        return stelle == ganze.end() ? -1 : int(stelle - ganze.begin());
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Each whole is built over the full area, so the first in the list answers; after a guess
        // that is the computer's figure.
        for (Figurteil *ganzes : Ganze())
            if (ganzes->rect().contains(x, y))
                return ganzes;
        return nullptr;
    }
};

QAccessibleInterface *Fabrik(const QString &klasse, QObject *objekt)
{
    // Qt asks with the class names up the inheritance chain; null lets it go on to its other
    // factories.
    if (klasse != QLatin1StringView(Zeichenflaeche::staticMetaObject.className()))
        return nullptr;
    auto *flaeche = qobject_cast<Zeichenflaeche *>(objekt);
    return flaeche ? new Flaechenschnittstelle(flaeche) : nullptr;
}

// A figure: which quarter stays empty, in each other quarter which corner,
// and in each corner drawn which smaller corner.
Figurteil *FigurAufbauen(Zeichenflaeche *flaeche, const QString &figur, const engine::Vorschrift &vorschrift)
{
    const engine::Leerstellen leer = engine::LeerstellenDerFigur(vorschrift);
    auto *ganzes = new Figurteil(flaeche, nullptr, flaeche->rect(),
                                 figur + u": das Viertel "_s + Lage(leer.viertel) + u" bleibt leer."_s);
    // The order of this loop becomes the order of the children.
    for (std::size_t viertel : Lesereihe) {
        const QRect bereich = Viertel(flaeche->rect(), viertel);
        const QString name = figur + u", Viertel "_s + Lage(viertel);
        // The empty quarter is told in one piece without corners.
        if (viertel == leer.viertel) {
            ganzes->Kind(bereich, name + u": leer."_s);
            continue;
        }
        Figurteil *teil = ganzes->Kind(bereich, name + u": die Ecke "_s + Lage(leer.ecke[viertel]) + u" bleibt leer."_s);
        for (std::size_t ecke : Lesereihe) {
            const QString eckname = name + u", Ecke "_s + Lage(ecke);
            teil->Kind(Viertel(bereich, ecke),
                       ecke == leer.ecke[viertel]
                           ? eckname + u": leer."_s
                           : eckname + u": deren Ecke "_s + Lage(leer.kleineEcke[viertel][ecke]) + u" bleibt leer."_s);
        }
    }
    return ganzes;
}

QString Pixel(long anzahl)
{
    // The singular and plural are the same word in German, so only zero needs its own wording.
    return anzahl == 0 ? u"kein Pixel."_s : QString::number(anzahl) + u" Pixel."_s;
}

// What is left black of the computer's figure: in all, in each quarter that
// holds a figure, in each corner of a quarter where any is left.
Figurteil *SchwarzAufbauen(Zeichenflaeche *flaeche)
{
    const QString schwarz = u"Schwarz bleibt"_s;
    // Counted now and kept as text, so the guess must already be drawn over the computer's figure.
    auto *ganzes = new Figurteil(flaeche, nullptr, flaeche->rect(),
                                 schwarz + u": "_s + Pixel(flaeche->SchwarzeIn(flaeche->rect())));
    for (std::size_t viertel : Lesereihe) {
        // The upper right quarter holds no figure, so nothing is left there.
        if (viertel == 3)
            continue;
        const QRect bereich = Viertel(flaeche->rect(), viertel);
        const QString name = schwarz + u", Viertel "_s + Lage(viertel);
        const long anzahl = flaeche->SchwarzeIn(bereich);
        Figurteil *teil = ganzes->Kind(bereich, name + u": "_s + Pixel(anzahl));
        // A quarter with 0 left ends at "kein Pixel."; one with 12 also gets its corners, even
        // those that have none.
        if (anzahl == 0)
            continue;
        for (std::size_t ecke : Lesereihe) {
            const QRect eckbereich = Viertel(bereich, ecke);
            teil->Kind(eckbereich, name + u", Ecke "_s + Lage(ecke) + u": "_s + Pixel(flaeche->SchwarzeIn(eckbereich)));
        }
    }
    return ganzes;
}

} // namespace

Figurteile::Figurteile(Zeichenflaeche *flaeche) : QObject(flaeche), m_flaeche(flaeche)
{
    // A static initialiser runs once per process, so further areas do not install the factory
    // again.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    Q_UNUSED(eingerichtet);
    // An interface Qt made for the area before is dropped; the next question
    // makes the one above.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(flaeche)));
}

Figurteile::~Figurteile()
{
    // Discarded without the events that Leeren sends.
    for (Figurteil *ganzes : m_ganze)
        ganzes->Verwerfen();
}

void Figurteile::Gezeichnet(Figur figur, const engine::Vorschrift &vorschrift)
{
    switch (figur) {
    case Figur::Eigene:
        Leeren();
        Hinzufuegen(FigurAufbauen(m_flaeche, u"Ihre Figur"_s, vorschrift));
        break;
    case Figur::DesComputers:
        Leeren();
        Hinzufuegen(FigurAufbauen(m_flaeche, u"Figur des Computers"_s, vorschrift));
        break;
    // No Leeren here: the computer's figure stays first, then come the black left and the guess.
    case Figur::Vermutung:
        Hinzufuegen(SchwarzAufbauen(m_flaeche));
        Hinzufuegen(FigurAufbauen(m_flaeche, u"Ihre Vermutung"_s, vorschrift));
        break;
    }
}

void Figurteile::Leeren()
{
    // Told while the pieces are still there, so that a reader finds them.
    for (Figurteil *ganzes : m_ganze) {
        // Only the wholes are announced, not the pieces below them.
        QAccessibleEvent weg(ganzes, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&weg);
    }
    // The list is emptied before the first piece is deleted, so a question in between finds no
    // dangling pointer.
    for (Figurteil *ganzes : std::exchange(m_ganze, {}))
        ganzes->Verwerfen();
}

void Figurteile::Hinzufuegen(Figurteil *teil)
{
    // Entered before the event goes out, so a reader that asks the area at once finds the new
    // piece among its children.
    m_ganze.push_back(teil);
    QAccessibleEvent neu(teil, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&neu);
}

// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/Auswahlliste.h"

#include "components/Bedienung.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The text of a list that is off: 5.9:1 on the list's face (248, 248, 248),
// where the toolkit's disabled grey reads at 1.7:1.
constexpr QRgb LesbaresGrau = qRgb(96, 96, 96);

// The item height of the open popup, as designed.
constexpr int Eintragshoehe = 13;

class Radsperre : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::Wheel || static_cast<QWidget *>(objekt)->hasFocus())
            return false;
        // Ignored, so it goes on to the window as if the list were not there.
        ereignis->ignore();
        return true;
    }
};

// The style's own item look, in rows of the design's height.
class Eintragsrahmen : public QAbstractItemDelegate
{
public:
    Eintragsrahmen(QAbstractItemDelegate *stil, QComboBox *liste) : QAbstractItemDelegate(liste), m_stil(stil) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (m_stil)
            m_stil->paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize groesse = m_stil ? m_stil->sizeHint(option, index) : QSize();
        // Never lower than the font: a larger font than the design's keeps its rows.
        groesse.setHeight(std::max(Eintragshoehe, option.fontMetrics.height()));
        return groesse;
    }

    bool editorEvent(QEvent *ereignis, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        return m_stil && m_stil->editorEvent(ereignis, model, option, index);
    }

private:
    QPointer<QAbstractItemDelegate> m_stil;
};

} // namespace

void AlsAuswahllisteEinrichten(QComboBox *liste)
{
    liste->setFocusPolicy(Qt::StrongFocus);
    liste->installEventFilter(new Radsperre(liste));

    QPalette farben = liste->palette();
    for (auto rolle : {QPalette::Text, QPalette::ButtonText})
        farben.setColor(QPalette::Disabled, rolle, LesbaresGrau);
    liste->setPalette(farben);

    // The popup is made once the list is first shown: the lists are hidden at
    // start. On the view itself: the list's own setter would delete the
    // style's delegate it wraps.
    BeimErstenZeigen(liste, [liste] {
        QAbstractItemView *popup = liste->view();
        popup->setItemDelegate(new Eintragsrahmen(popup->itemDelegate(), liste));
    });
}

void BeiWahl(QComboBox *liste, QObject *kontext, std::function<void()> handler)
{
    // The list shows another item before it reports the choice.
    auto neu = std::make_shared<bool>(false);
    QObject::connect(liste, &QComboBox::currentIndexChanged, kontext, [neu] { *neu = true; });
    QObject::connect(liste, &QComboBox::activated, kontext, [neu, handler = std::move(handler)] {
        if (std::exchange(*neu, false))
            handler();
    });
}

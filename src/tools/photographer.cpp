// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/photographer.h"

#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include "ui/frontend/app.h"
#include "ui/kit/card_view.h"

namespace kv::shots {

void fail(const QString& what) {
    throw NotShown(what.toStdString());
}

QWidget* Photographer::mage_panel(int index) const {
    QWidget* party = seen<QWidget>(QStringLiteral("PartyList"));
    std::vector<QWidget*> panels;
    for (QWidget* panel : party->findChildren<QWidget*>(QStringLiteral("Mage"))) {
        if (in_view(panel)) {
            panels.push_back(panel);
        }
    }
    if (static_cast<int>(panels.size()) <= index) {
        fail(QStringLiteral("the town shows no mage panel %1").arg(index));
    }
    return panels[static_cast<std::size_t>(index)];
}

CardView* Photographer::first_enabled_card(const QWidget* under) {
    for (CardView* card : under->findChildren<CardView*>()) {
        if (card->isEnabled() && in_view(card)) {
            return card;
        }
    }
    return nullptr;
}

const QWidget* Photographer::root(const QWidget* under) const {
    const QWidget* found = under != nullptr ? under : app_.navigator().current();
    if (found == nullptr) {
        fail(QStringLiteral("no screen is shown"));
    }
    return found;
}

void Photographer::click(const QString& name, const QWidget* under) {
    click(seen<QAbstractButton>(name, under), name);
}

void Photographer::click(QAbstractButton* control, const QString& what) {
    if (!control->isEnabled()) {
        fail(QStringLiteral("%1 is disabled").arg(what));
    }
    QTest::mouseClick(control, Qt::LeftButton);
    settle();
}

void Photographer::key(Qt::Key k) {
    QTest::keyClick(&app_.window(), k);
    settle();
}

void Photographer::type_into(const QString& field_name, const QString& text, const QWidget* under) {
    auto* field = seen<QLineEdit>(field_name, under);
    field->clear();
    QTest::keyClicks(field, text);
    settle();
}

void Photographer::expect_screen(ScreenKind kind, const char* what) {
    settle();
    if (app_.navigator().current_kind() != kind) {
        fail(QStringLiteral("%1: the %2 screen is not shown")
                 .arg(QString::fromLatin1(what), screen_name(kind)));
    }
}

void Photographer::settle(int ms) {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    if (ms > 0) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        QApplication::processEvents();
    }
}

void Photographer::shoot(const QString& file) {
    settle();
    const QPixmap shot = app_.window().grab();
    if (shot.size() != kWindowSize * shot.devicePixelRatio()) {
        fail(QStringLiteral("%1: the window is %2×%3, not 1280×720")
                 .arg(file)
                 .arg(shot.width())
                 .arg(shot.height()));
    }
    const QString path = folder_.filePath(file);
    if (!shot.save(path, "PNG")) {
        fail(QStringLiteral("could not write %1").arg(path));
    }
    taken_ << file;
}

}  // namespace kv::shots

// Driving the settings pages and dialogs as a person would: finding controls by identifier,
// typing, clicking, choosing list entries with the keyboard, and acting on a modal dialog once
// it is open. With AGK36_SCREENSHOTS set to a folder, Snapshot saves pictures there.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/WhenOpen.h"

namespace agk36::testing {

template <typename T>
T* Control(QWidget* parent, int id) {
    return parent->findChild<T*>(QString::number(id));
}

// The control with that identifier, which must be there: a test stops at once when it is not.
template <typename T>
T* Existing(QWidget* parent, int id) {
    T* w = Control<T>(parent, id);
    if (w == nullptr) {
        qFatal("no control %d", id);
    }
    return w;
}

// Replaces the edit's text in one step, as pasting does.
inline void Paste(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    edit->insert(text);
}

// Replaces an edit's text by typing, as a person who selected it all would.
inline void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(edit, c.toLatin1());
            } else {
                // A character no key of the test keyboard has: the key event brings its text.
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
        }
    }
}

// Chooses a list entry with the keyboard: Home, then Down.
inline void ChooseEntry(QComboBox* list, int position) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < position; ++i) {
        QTest::keyClick(list, Qt::Key_Down);
    }
}

// Clicks a button where a person would: a check box or radio button on its box (it may be laid
// out wider than its text, and only the box and the text take clicks).
inline void Click(QAbstractButton* button) {
    QPoint at = button->rect().center();
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
        at.setX(qMin(8, button->width() / 2));
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

inline void Snapshot(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("AGK36_SCREENSHOTS");
    if (!folder.isEmpty()) {
        widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

}  // namespace agk36::testing

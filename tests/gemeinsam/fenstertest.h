#pragma once
// Fixture for tests that drive the real main window under the offscreen platform: a fresh
// window per test, zeroed tables, the comma as decimal symbol, and every message recorded
// instead of blocking in a dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <ostream>
#include <vector>

#include "main/Ufunkt.h"
#include "plattform/meldungen.h"

// Readable failure output for Qt's strings (found by GoogleTest through the argument's namespace).
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// What the window shows of `fenster`, in device pixels, as its backing store holds it (read
// without painting anew).
QImage aufdemschirm(QWidget& fenster);

// The controls that Tab (or Shift+Tab, `Qt::Key_Backtab`) visits from the current focus, or from
// the active window when no control has it, `schritte` keys long.
std::vector<QWidget*> tabrunde(Qt::Key taste, std::size_t schritte);

class Fenstertest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lets queued work (deferred reports, repaints) run.
    static void ereignisseabarbeiten();
    // Messages of one kind, in order.
    std::vector<QString> texte(plattform::Meldungsart art) const;

    std::unique_ptr<Tffunkt> fenster;
    std::vector<plattform::Meldung> meldungen;
    char16_t trenner = u',';
};

/*
 * Registers window-level shortcuts that each call move with a step of 1 or -1. move then walks the
 * tabs in a ring from the current index and brings forward the first tab that is both enabled and
 * visible.
 */
#include "ui/tabkeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

namespace vantorel {

TabKeys::TabKeys(QTabWidget& tabs, QWidget* window) : QObject(window), m_tabs(tabs)
{
    // Each key sequence gets its own QShortcut, and all of them carry the same object name.
    const auto add = [this, window](const char* name, const QList<QKeySequence>& keys, int step) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, window);
            shortcut->setObjectName(QLatin1String(name));
            connect(shortcut, &QShortcut::activated, this, [this, step] { move(step); });
        }
    };
    add("NextTab", {QKeySequence(Qt::CTRL | Qt::Key_Tab)}, 1);
    // With Shift held, Tab arrives as Backtab.
    add("PreviousTab",
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
        -1);
}

void TabKeys::move(int step)
{
    const int count = m_tabs.count();
    // tried starts at 1, so at most count - 1 other tabs are tried. With one tab or none nothing
    // happens, and if no other tab qualifies, the current one stays.
    for (int index = m_tabs.currentIndex(), tried = 1; tried < count; ++tried) {
        // Adding count keeps the sum non-negative when step is -1: from index 0 of 4 tabs, (0 - 1
        // + 4) % 4 = 3, the last tab.
        index = (index + step + count) % count;
        if (m_tabs.isTabEnabled(index) && m_tabs.isTabVisible(index)) {
            m_tabs.setCurrentIndex(index);
            return;
        }
    }
}

} // namespace vantorel

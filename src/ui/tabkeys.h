#pragma once

#include <QObject>

class QTabWidget;

namespace vantorel {

// Ctrl+Tab and Ctrl+Shift+Tab bring the next and the previous tab of `tabs`
// to the front from every control of the window that holds them, wrapping
// around at either end as the tab container itself does. The container
// answers these keys only when they reach it, and some controls keep them
// (a multi-line text box takes Ctrl+Tab as text, a drop-down list as a
// search); as window shortcuts they come first. The focus moves onto the new
// page as when a tab is clicked.
class TabKeys final : public QObject {
    Q_OBJECT

  public:
    // The keys for `tabs`, in the window of `window` (which owns them).
    TabKeys(QTabWidget& tabs, QWidget* window);

  private:
    // The tab `step` places on (1 or -1) that can be shown, wrapping around.
    void move(int step);

    QTabWidget& m_tabs;
};

} // namespace vantorel

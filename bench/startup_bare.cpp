// The yardstick for start-up: the least a Qt Widgets program of the same kind
// can do, a main window whose client area is one tab widget of the same size
// with two empty pages, shown and closed as soon as it has painted. The tab
// captions matter: a window that draws no text never loads a font, which no
// real window can avoid.

#include "quitwhenshown.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QTabWidget>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto* tabs = new QTabWidget(&window);
    tabs->setFixedSize(378, 396);
    tabs->addTab(new QWidget, QStringLiteral("Attributes"));
    tabs->addTab(new QWidget, QStringLiteral("Skills"));
    window.setCentralWidget(tabs);
    window.layout()->activate();
    window.setFixedSize(window.sizeHint());

    window.show();
    vantorel::bench::QuitWhenShown quit(window);
    return QApplication::exec();
}

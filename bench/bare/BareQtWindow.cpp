// The yardstick for start-up: a bare Qt program that shows one 640 x 480 window with a menu
// bar and ends once the window has been painted, the least any Qt program showing such a
// window must do. bench/startup.sh times it beside `tallyra --script` ending the same way.
#include <QApplication>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The client area: painted once, then the program ends.
class Client : public QWidget {
  public:
    Client() { setFixedSize(638, 440); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menuBar = new QMenuBar(&window);
    for (const char* title : {"&Analyses", "&Data", "&Help"})
        menuBar->addMenu(title)->addAction("Item");
    layout->setMenuBar(menuBar);
    layout->addWidget(new Client);
    window.show();
    return app.exec();
}

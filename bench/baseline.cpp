// The least a Qt Widgets program with text does at start: one window holding
// one line of text in the program's font (bold DejaVu Sans, which stands in
// for Verdana), shown until its first frame.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Get My Horse's Sun Sign"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    label.setFont(font);
    label.show();
    return QApplication::exec();
}

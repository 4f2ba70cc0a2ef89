#include <QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Rewinda"));
    QGuiApplication::setOrganizationName(QStringLiteral("Rewinda"));
    return 0;
}

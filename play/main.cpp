#include <QApplication>

#include "desktop/language.h"
#include "desktop/pump.h"
#include "desktop/system.h"
#include "play/form1.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Task bars match the window to the installed launcher and its icon by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pipquin.Pipquin"));
    Platform::UseLanguage();
    Platform::UseGameFont();
    Form1 form;
    form.Form_Load();
    if (Platform::ProgramIsEnding())
        return 0;
    return app.exec();
}

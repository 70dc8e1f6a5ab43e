#include "play/form1.h"

#include "windows/form3.h"
#include "windows/form4.h"

void Form1::Msg(const QString &sIn)
{
    Q_UNUSED(sIn);
    Form3 form(this);
    form.exec();
}

void Form1::Command3_Click()
{
    Form4 form(this);
    form.exec();
}

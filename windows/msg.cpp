#include "play/form1.h"

#include "windows/form3.h"
#include "windows/form4.h"

// Both windows live only while they are shown: each call builds one afresh, and it is gone
// when the call returns.
void Form1::Msg(const QString &sIn)
{
    Form3 form(this);
    form.Label1->setCaption(sIn);
    form.exec();
}

void Form1::Command3_Click()
{
    Form4 form(this);
    form.exec();
}

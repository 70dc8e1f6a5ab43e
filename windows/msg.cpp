#include "play/form1.h"

#include "platform/system.h"
#include "windows/form3.h"
#include "windows/form4.h"

// Both windows live only while they are shown: each call builds one afresh, and it is gone
// when the call returns.
void Form1::Msg(const QString &sIn)
{
    Form3 form(this);
    form.Label1->setCaption(sIn);
    Platform::ShowModal(form);
}

void Form1::Command3_Click()
{
    Form4 form(this);
    Platform::ShowModal(form);
}

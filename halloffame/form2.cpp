#include "halloffame/form2.h"

#include "play/form1.h"

Form2::Form2(QWidget *parent) : QDialog(parent) {}

void Form1::Command2_Click()
{
    Form2 form(this);
    form.exec();
}

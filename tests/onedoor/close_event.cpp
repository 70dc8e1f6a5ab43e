// Planted for the one_door check, never built: a close event that asks first, by a modal
// window, and says it runs no handler two functions up.
// Runs no handler.
void Form1::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

void Form1::closeEvent(QCloseEvent *event)
{
    if (Platform::AskYesNo(this, QStringLiteral("Quit?"), Platform::AppTitle()))
        event->accept();
}

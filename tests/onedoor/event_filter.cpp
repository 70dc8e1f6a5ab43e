// Planted for the one_door check, never built: an event filter and an accessible action.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        lblDesc_Click(0);
    return QWidget::eventFilter(watched, event);
}

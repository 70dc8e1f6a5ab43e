// Planted for the one_door check, never built: a comment excuses a body that runs a handler.
// Runs no handler: it only closes the window.
void Form3::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        Command1_Click();
}

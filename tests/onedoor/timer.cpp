// Planted for the one_door check, never built: a timer's lambda runs a handler.
void Form1::Later()
{
    QTimer::singleShot(0, this, [this] { NewGame(); });
}

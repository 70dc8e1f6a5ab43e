// Planted for the one_door check, never built: the check looks in this folder too.
void Planted::start()
{
    QTimer::singleShot(0, this, [this] { run(); });
}

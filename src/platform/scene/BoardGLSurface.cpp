#include "platform/scene/BoardGLSurface.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>

BoardGLSurface::BoardGLSurface(QWidget *parent) : QOpenGLWidget(parent)
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSamples(4);
    setFormat(format);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_AcceptTouchEvents, false);
}

void BoardGLSurface::initializeGL()
{
    m_hasContext = true;
    emit contextCreated();
}

void BoardGLSurface::paintGL()
{
    QOpenGLFunctions *gl = context()->functions();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!m_handler)
        return;
    QPainter painter(this);
    m_handler(painter);
}

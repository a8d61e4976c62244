/*
 * Draws each board frame through a handler set by the owner, and tells by name whether GL runs on
 * the CPU. The name check needs no instance of the widget, so it can be made before deciding to
 * create one.
 */
#include "platform/scene/BoardGLSurface.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <algorithm>
#include <array>

BoardGLSurface::BoardGLSurface(QWidget *parent) : QOpenGLWidget(parent)
{
    // The format has to be set before the widget makes its context; later it would have no effect.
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
    // Without a handler the frame stays black.
    if (!m_handler)
        return;
    QPainter painter(this);
    m_handler(painter);
}

QString BoardGLSurface::rendererName()
{
    // A throwaway context, not the board's own: a window that has once held a
    // GL widget goes on composing through GL, which is what a software
    // renderer must be spared.
    static const QString name = [] {
        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext context;
        // A failure is kept as well: the empty name is returned from then on, without another try,
        // and does not count as software.
        if (!context.create() || !context.makeCurrent(&surface))
            return QString();
        const auto *text = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
        const QString renderer = QString::fromLatin1(text);
        context.doneCurrent();
        return renderer;
    }();
    return name;
}

bool BoardGLSurface::isSoftwareRenderer(const QString &renderer)
{
    static constexpr std::array<QLatin1StringView, 3> kSoftware{
        QLatin1StringView("llvmpipe"), QLatin1StringView("softpipe"), QLatin1StringView("Software Rasterizer")};
    // Matches a part of the name, since drivers add details, as in "llvmpipe (LLVM ...)".
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](QLatin1StringView name) { return renderer.contains(name, Qt::CaseInsensitive); });
}

#pragma once

#include <QOpenGLWidget>
#include <functional>

// The GPU surface of the board: a GL widget with 4-sample anti-aliasing that
// clears to black and then hands its frame to the owner's painter. It takes
// no pointer input; the widget beneath it gets every event.
class BoardGLSurface : public QOpenGLWidget
{
    Q_OBJECT
public:
    explicit BoardGLSurface(QWidget *parent = nullptr);

    // Called inside every frame, after the clear and before the frame is shown.
    void setFrameHandler(std::function<void(QPainter &)> handler) { m_handler = std::move(handler); }
    bool hasContext() const { return m_hasContext; }

    // The GL renderer's name (GL_RENDERER), read once from a context of its
    // own before any GL widget exists; empty where GL is not to be had.
    static QString rendererName();
    // Mesa's llvmpipe, softpipe and swrast draw on the CPU.
    static bool isSoftwareRenderer(const QString &renderer);

signals:
    void contextCreated();

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    std::function<void(QPainter &)> m_handler;
    bool m_hasContext = false;
};

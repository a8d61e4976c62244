/*
 * Passes the parent on; ReadOnlyTextArea does the measuring and painting.
 */
#include "views/components/nativetext/NativeTextArea.h"

NativeTextArea::NativeTextArea(QWidget *parent) : ReadOnlyTextArea(parent) {}

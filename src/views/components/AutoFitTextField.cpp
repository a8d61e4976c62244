/*
 * Defines the class-wide font switch, on by default.
 */
#include "views/components/AutoFitTextField.h"

bool AutoFitTextField::useSystemFonts = true;

AutoFitTextField::AutoFitTextField(QWidget *parent)
    : QLabel(parent)
{
}

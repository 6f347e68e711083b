// The caption that the program's windows share.
#pragma once

class QWidget;
class TDM;

// "SICOM 2020 (1.0.0.0)"
void CaptionForm(QWidget* janela, const TDM& dm);

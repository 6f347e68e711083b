// Defines who signs an entity's reports, at the left, in the centre and at the right.
#pragma once

#include "core/print/signatures.h"
#include "platform/ui/screen.h"

class QCheckBox;
class QLineEdit;

class TFDefineAssina : public ui::Screen {
    Q_OBJECT

public:
    // Entity 0 is the consolidated municipality.
    TFDefineAssina(TDM& dm, int entidade, QWidget* parent = nullptr);

protected:
    bool CanClose() override;

private:
    struct Regiao {
        QCheckBox* assina = nullptr;
        QLineEdit* nome = nullptr;
        QLineEdit* cargo = nullptr;
        QLineEdit* cpf = nullptr;
    };

    Regiao AdicionaRegiao(const QString& titulo, const Signatario& signatario);
    Assinaturas Digitadas() const;
    void Guarda();
    void Grava();

    TDM& dm_;
    int entidade_;
    std::array<Regiao, 3> regioes_;
    Assinaturas guardadas_; // as the fields held them when shown or last stored
};

#include "core/print/ui/signature_dialog.h"

#include "core/print/header.h"
#include "platform/ui/layout.h"
#include "platform/ui/unsaved_changes.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr std::array kTitulos{"Assinatura da esquerda", "Assinatura do centro", "Assinatura da direita"};

QLineEdit* NovoCampo(const QString& texto, int largura) {
    auto* campo = new QLineEdit(texto);
    campo->setMaxLength(largura);
    return campo;
}

} // namespace

TFDefineAssina::TFDefineAssina(TDM& dm, int entidade, QWidget* parent)
    : Screen("Definições de Assinaturas para os Relatórios", parent), dm_(dm), entidade_(entidade) {
    const QString nome = entidade == 0 ? "Consolidado" : PreencheCdsCabecalho(dm, entidade).nome;
    Body()->addWidget(ui::NewLabel(QString("Entidade: %1 - %2").arg(entidade).arg(nome), ui::Role::Section));

    const Assinaturas assinaturas = LeAssinaturas(dm, entidade).value_or(Assinaturas{});
    for (size_t i = 0; i < regioes_.size(); ++i)
        regioes_[i] = AdicionaRegiao(kTitulos[i], assinaturas[i]);
    guardadas_ = Digitadas();
    Body()->addStretch();

    AddPrimaryButton("&Gravar", [this] { Grava(); });
    AddCloseButton();
    resize(820, sizeHint().height());
}

TFDefineAssina::Regiao TFDefineAssina::AdicionaRegiao(const QString& titulo, const Signatario& signatario) {
    const Regiao regiao{new QCheckBox("Imprimir"), NovoCampo(signatario.nome, 200), NovoCampo(signatario.cargo, 200),
                        NovoCampo(signatario.cpf, 20)};
    for (QLineEdit* campo : {regiao.nome, regiao.cargo, regiao.cpf}) {
        campo->setEnabled(false);
        connect(regiao.assina, &QCheckBox::toggled, campo, &QWidget::setEnabled);
    }
    regiao.assina->setChecked(signatario.assina);
    Body()->addWidget(ui::Group(
        titulo,
        ui::Line({{"", regiao.assina}, {"Nome", regiao.nome, 4}, {"Cargo", regiao.cargo, 3}, {"CPF", regiao.cpf, 2}})));
    return regiao;
}

Assinaturas TFDefineAssina::Digitadas() const {
    Assinaturas assinaturas;
    for (size_t i = 0; i < regioes_.size(); ++i) {
        const Regiao& regiao = regioes_[i];
        assinaturas[i] = {regiao.assina->isChecked(), regiao.nome->text().trimmed(), regiao.cargo->text().trimmed(),
                          regiao.cpf->text().trimmed()};
    }
    return assinaturas;
}

void TFDefineAssina::Guarda() {
    const Assinaturas assinaturas = Digitadas();
    GravaAssinaturas(dm_, entidade_, assinaturas);
    guardadas_ = assinaturas;
}

void TFDefineAssina::Grava() {
    Guarda();
    accept();
}

bool TFDefineAssina::CanClose() {
    return ui::SettleChanges({.pending = Digitadas() != guardadas_, .save = [this] {
                                  Guarda();
                                  return true;
                              }});
}

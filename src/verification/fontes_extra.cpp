// The extra-budget sources of SP from 2021: the source group and application code that records outside the budget
// carry, and that budget records must not.
#include "core/configuration.h"
#include "platform/db/connection.h"
#include "verification/verificacoes_cadastro.h"

namespace verification {
namespace {

struct FonteExtra {
    const char* tipo;
    const char* codigo;
};

constexpr FonteExtra kFontesExtra[] = {
    {"FONGRUPO", "19"},
    {"VINGRUPO", "190"},
    {"VINCODIGO", "000"},
    {"VINGRUPOVINCODIGO", "190000"},
};

// The messages of an extra-budget record that lacks the extra codes, by the record's kind.
struct MensagensExtra {
    const char* tipo;
    const char* aplicacao;
    const char* grupo;
};

constexpr MensagensExtra kMensagensExtra[] = {
    {"FICHA", "Conforme parametrizado, nas fichas extras deve ser informado o Código de Aplicação Extra!",
     "Conforme parametrizado, nas fichas extras deve ser informado o Grupo da Fonte de Recurso Extra!"},
    {"RECEITA",
     "Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o Código de "
     "Aplicação Extra!",
     "Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o Grupo da Fonte "
     "de Recurso Extra!"},
    {"PAGAMENTO",
     "Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o Código de "
     "Aplicação Extra!",
     "Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o Grupo da Fonte de "
     "Recurso Extra!"},
};

// What a budget record may not carry: the kind of extra code, how the message names it, and the label of its line.
struct ProibidoNoOrcamento {
    const char* tipo;
    const char* nome;
    const char* rotulo;
};

constexpr ProibidoNoOrcamento kProibidos[] = {
    {"FONINDUSO", "Iduso da Fonte de Recurso Extra", "F.R.Iduso Extra: "},
    {"FONGRUPO", "Grupo da Fonte de Recurso Extra", "F.R.Grupo Extra: "},
    {"FONCODIGO", "Código da Fonte de Recurso Extra", "F.R.Código Extra: "},
    {"FONRO", "Detalhamento da Fonte de Recurso Extra", "F.R.Detalhamento Extra: "},
    {"VINGRUPO", "Grupo do Código de Aplicação Extra", "C.A.Grupo Extra: "},
};

// How a budget record's refusal begins, by the record's kind.
struct InicioNoOrcamento {
    const char* tipo;
    const char* inicio;
};

constexpr InicioNoOrcamento kIniciosNoOrcamento[] = {
    {"FICHA", "Não é permitido cadastrar ficha orçamentária com "},
    {"RECEITA", "Não é permitido lançar receita orçamentária em conta bancária com "},
    {"PAGAMENTO", "Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com "},
};

template <typename Linha, std::size_t N>
const Linha* Procura(const Linha (&linhas)[N], const QString& tipo) {
    for (const Linha& linha : linhas) {
        if (tipo == QLatin1String(linha.tipo))
            return &linha;
    }
    return nullptr;
}

} // namespace

bool TVerificacoesCadastro::Existe_Fonte_Extra() const {
    return uf_ == u"SP" && Exercicio() >= 2021;
}

bool TVerificacoesCadastro::Obriga_fonte_extra_tce() const {
    if (!Existe_Fonte_Extra())
        return false;
    const QString valor = Conexao()
                              .Scalar("SELECT VALOR FROM CONFIG_ZUVA WHERE MODULO = :modulo AND PARAMETRO = :parametro",
                                      {{"modulo", QString("CONTAS")}, {"parametro", QString("CONTROLE_EXTRA")}})
                              .Text()
                              .trimmed();
    return valor == u"S";
}

QString TVerificacoesCadastro::Retorna_Fonte_Extra(const QString& atpFonte) const {
    if (!Existe_Fonte_Extra())
        return {};
    const FonteExtra* fonte = Procura(kFontesExtra, atpFonte.toUpper());
    return fonte ? QString(fonte->codigo) : QString();
}

bool TVerificacoesCadastro::Fonte_Extra_Valida(const QString& atpFonte, const QString& aFonte) const {
    return !Obriga_fonte_extra_tce() || aFonte == Retorna_Fonte_Extra(atpFonte);
}

bool TVerificacoesCadastro::Valida_Fonte_Extra(const QString&, const QString& fongrupo, const QString&, const QString&,
                                               const QString& vingrupo, const QString& vincodigo,
                                               const QString& tipoValidacao, QString& msgErro) const {
    msgErro.clear();
    if (!Obriga_fonte_extra_tce() || uf_ != u"SP")
        return true;
    const MensagensExtra* mensagens = Procura(kMensagensExtra, tipoValidacao.toUpper());
    if (Fonte_Extra_Valida("FONGRUPO", fongrupo)) {
        if (Fonte_Extra_Valida("VINGRUPOVINCODIGO", vingrupo + vincodigo))
            return true;
        if (mensagens)
            msgErro = QString(mensagens->aplicacao) + "\rC.A.Grupo Extra: " + Retorna_Fonte_Extra("VINGRUPO") +
                      " e C.A.Código Extra: " + Retorna_Fonte_Extra("VINCODIGO");
        return false;
    }
    if (mensagens)
        msgErro = QString(mensagens->grupo) + "\rF.R.Grupo Extra: " + Retorna_Fonte_Extra("FONGRUPO");
    return false;
}

bool TVerificacoesCadastro::Valida_Fonte_Orcam(const QString& foninduso, const QString& fongrupo,
                                               const QString& foncodigo, const QString& fonro, const QString& vingrupo,
                                               const QString&, const QString& tipoValidacao, QString& msgErro) const {
    msgErro.clear();
    const QString valores[] = {foninduso, fongrupo, foncodigo, fonro, vingrupo};
    for (std::size_t i = 0; i < std::size(kProibidos); ++i) {
        const QString extra = Retorna_Fonte_Extra(kProibidos[i].tipo).trimmed();
        if (extra.isEmpty() || extra != valores[i])
            continue;
        if (const InicioNoOrcamento* inicio = Procura(kIniciosNoOrcamento, tipoValidacao.toUpper()))
            msgErro = QString(inicio->inicio) + kProibidos[i].nome + "! \r" + kProibidos[i].rotulo + extra;
        return false;
    }
    return true;
}

} // namespace verification

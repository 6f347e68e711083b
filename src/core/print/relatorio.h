// A report in the house style: the engine's report, with the client, the logo and the rest that the shared blocks
// print.
#pragma once

#include "core/print/header.h"
#include "core/print/signatures.h"
#include "platform/report/report.h"

#include <initializer_list>
#include <span>

inline constexpr const char* kEstiloDaCasa = ":/src/core/print/house_style.layout";

class Relatorio : public report::Report {
public:
    // `layout` is an embedded file (":/src/..."). The report starts with the client's header, the logo if the client
    // shows it, and no signatures, note or date.
    Relatorio(TDM& dm, const QString& layout);

    void SetCabecalho(const Cabecalho& cabecalho);
    void SetAssinaturas(const Assinaturas& assinaturas);
    // The line above the signatures.
    void SetDataAssinatura(const QString& texto);
    // Rich or plain text.
    void SetNota(const QString& nota);
    // For reports that follow a rule of their own rather than LOGO.MOSTRA.
    void MostraLogo(bool mostra);
    // The date and time of printing, in the footer.
    void MostraDataRodape(bool mostra);
    // The program's name and version before them.
    void CarimbaRodape();

    // The name under which users keep their own layouts of this report; empty where they cannot.
    const QString& NomeLayout() const { return nomeLayout_; }
    void SetNomeLayout(QString nome) { nomeLayout_ = std::move(nome); }
    bool UsaLayoutOriginal() const { return GetLayout() == original_; }
    void RestauraLayoutOriginal() { SetLayout(original_); }

private:
    report::LayoutPtr original_;
    QByteArray logo_;
    QString agora_;
    QString nomeLayout_;
};

// The taxpayer numbers of these columns as prints show them (FormataCpfCnpj), for a table to be printed.
void PontuaDocumentos(Table& tabela, std::span<const char* const> colunas);
void PontuaDocumentos(Table& tabela, std::initializer_list<const char*> colunas);

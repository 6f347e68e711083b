#include "core/print/relatorio.h"

#include "core/dm.h"
#include "core/util/cpf_cnpj.h"
#include "core/version.h"
#include "platform/db/connection.h"
#include "platform/values/dates.h"

namespace {

// The suite may keep a picture behind eight bytes: this mark and the picture's length.
QByteArray SemPrefixo(const QByteArray& imagem) {
    constexpr qsizetype kPrefixo = 8;
    return imagem.startsWith(QByteArrayView("\x01\x00\x00\x01", 4)) ? imagem.mid(kPrefixo) : imagem;
}

NamedValues ParametrosDoCliente(const DadosCliente& cliente) {
    return {{"Cliente.CLNT1", cliente.nome},
            {"Cliente.ENDERE", cliente.endereco},
            {"Cliente.CID", cliente.cidade},
            {"Cliente.EST", cliente.estado},
            {"Cliente.CGC", cliente.cnpj},
            {"Cliente.END_CGC", cliente.endereco + " - CNPJ: " + cliente.cnpj},
            {"Cliente.MEXER", QString::number(cliente.exercicio)},
            {"Cliente.ANO", cliente.ano},
            {"Cliente.EMPRESA", cliente.empresa},
            {"Cliente.RODAPE", cliente.rodape},
            {"Cliente.FONTE_REL", cliente.fonteRel},
            {"Cliente.PORTARIA_REL", cliente.portariaRel}};
}

} // namespace

Relatorio::Relatorio(TDM& dm, const QString& layout)
    : Report(report::LoadLayout(layout, kEstiloDaCasa)),
      original_(GetLayout()),
      agora_(FormatDate(dm.Hoje()) + QTime::currentTime().toString(" HH:mm")) {
    db::Rows linhas = dm.Conexao().Query("SELECT LOGO, MOSTRA FROM LOGO");
    const db::Row* logo = linhas.Next();
    if (logo)
        logo_ = SemPrefixo(logo->Bytes("LOGO"));
    MostraLogo(logo && logo->Text("MOSTRA") == "S");

    Set(ParametrosDoCliente(dm.Cliente()));
    SetCabecalho(dm.CabecalhoMudado().value_or(CabecalhoDoCliente(dm)));
    SetAssinaturas({});
    SetDataAssinatura({});
    SetNota({});
    MostraDataRodape(false);
}

void Relatorio::SetCabecalho(const Cabecalho& cabecalho) {
    Set({{"Cabecalho.NOME_ENTIDADE", cabecalho.nome},
         {"Cabecalho.ENDERECO_ENTIDADE", cabecalho.endereco},
         {"Cabecalho.CNPJ_ENTIDADE", FormataCpfCnpj(cabecalho.cnpj)}});
}

void Relatorio::SetAssinaturas(const Assinaturas& assinaturas) {
    for (size_t i = 0; i < assinaturas.size(); ++i) {
        const QString regiao = kRegioesDeAssinatura[i];
        const Signatario signatario = assinaturas[i].assina ? assinaturas[i] : Signatario{};
        Set({{"Assinatura.FAZ_" + regiao, signatario.assina},
             {"Assinatura.NOME_" + regiao, signatario.nome},
             {"Assinatura.CARGO_" + regiao, signatario.cargo},
             {"Assinatura.CPF_" + regiao, FormataCpfCnpj(signatario.cpf)}});
    }
}

void Relatorio::SetDataAssinatura(const QString& texto) {
    Set("Impressao.DataAssinatura", texto);
}

void Relatorio::SetNota(const QString& nota) {
    Set("Impressao.Nota", nota);
}

void Relatorio::MostraLogo(bool mostra) {
    Set("Impressao.Logo", mostra ? logo_ : QByteArray());
}

void Relatorio::MostraDataRodape(bool mostra) {
    Set("Impressao.Rodape", mostra ? agora_ : QString());
}

void Relatorio::CarimbaRodape() {
    Set("Impressao.Rodape", VersaoSistema("ZUVA - SICOM") + " - " + agora_);
}

void PontuaDocumentos(Table& tabela, std::initializer_list<const char*> colunas) {
    PontuaDocumentos(tabela, std::span<const char* const>(colunas.begin(), colunas.size()));
}

void PontuaDocumentos(Table& tabela, std::span<const char* const> colunas) {
    for (const char* coluna : colunas) {
        const int indice = tabela.Fields().IndexOf(coluna);
        const int largura = tabela.Fields()[indice].width;
        for (Row& linha : tabela) {
            const QString guardado = linha[indice].Text();
            const QString impresso = FormataCpfCnpj(guardado);
            // A column too narrow for the punctuation keeps the number whole, as it was stored.
            if (impresso != guardado && (largura == 0 || impresso.size() <= largura))
                linha.Set(indice, impresso);
        }
    }
}

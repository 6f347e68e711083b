#include "core/print/signatures.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "core/document_store.h"
#include "core/print/printer.h"

namespace {

QString Documento(const Configuracao& configuracao) {
    return configuracao.Arquivo(Pasta::Documentos, "ASSINATURA_RELATORIO.XML");
}

// The TIPO fields are not ours to fill; the suite's other programs share the document.
Table TabelaVazia() {
    Table tabela({Field{"COD_EMPRESA", FieldType::Text, 6}});
    for (const QString regiao : kRegioesDeAssinatura) {
        tabela.AddField({"FAZ_" + regiao, FieldType::Boolean});
        tabela.AddField({"NOME_" + regiao, FieldType::Text, 200});
        tabela.AddField({"CARGO_" + regiao, FieldType::Text, 200});
        tabela.AddField({"CPF_" + regiao, FieldType::Text, 20});
        tabela.AddField({"TIPO_" + regiao, FieldType::Integer});
    }
    return tabela;
}

Table LeTabela(db::Connection& conexao, const Configuracao& configuracao) {
    return LOAD_XML_DB(conexao, Documento(configuracao)).value_or(TabelaVazia());
}

NamedValues Chave(int entidade) {
    return {{"COD_EMPRESA", QString::number(entidade)}};
}

std::optional<Assinaturas> Verifica(TDM& dm, int entidade, const QString& titulo, bool respostaPronta) {
    if (std::optional<Assinaturas> definidas = LeAssinaturas(dm, entidade))
        return definidas;
    const QString pergunta = QString("Relatório sem Assinatura definida para a Entidade: \"%1\" \n"
                                     "Deseja definir as assinaturas agora?\n\n"
                                     "Obs.: Caso escolha \"NÃO\" o relatório será apresentado sem as assinaturas.")
                                 .arg(entidade);
    if (!dm.Pergunta({pergunta, titulo, respostaPronta}))
        return Assinaturas{};
    dm.GetImpressora().DefineAssinaturas(dm, entidade);
    return std::nullopt;
}

} // namespace

std::optional<Assinaturas> LeAssinaturas(TDM& dm, int entidade) {
    const Table tabela = LeTabela(dm.Conexao(), dm.Config());
    const Row* linha = tabela.Find(Chave(entidade));
    if (!linha)
        return std::nullopt;
    Assinaturas assinaturas;
    for (size_t i = 0; i < assinaturas.size(); ++i) {
        const QString regiao = kRegioesDeAssinatura[i];
        assinaturas[i] = {linha->Bool("FAZ_" + regiao), linha->Text("NOME_" + regiao), linha->Text("CARGO_" + regiao),
                          linha->Text("CPF_" + regiao)};
    }
    return assinaturas;
}

void GravaAssinaturas(TDM& dm, int entidade, const Assinaturas& assinaturas) {
    GravaAssinaturas(dm.Conexao(), dm.Config(), entidade, assinaturas);
}

void GravaAssinaturas(db::Connection& conexao, const Configuracao& configuracao, int entidade,
                      const Assinaturas& assinaturas) {
    Table tabela = LeTabela(conexao, configuracao);
    Row* linha = tabela.Find(Chave(entidade));
    if (!linha)
        linha = &tabela.Append(Chave(entidade));
    for (size_t i = 0; i < assinaturas.size(); ++i) {
        const QString regiao = kRegioesDeAssinatura[i];
        linha->Set({{"FAZ_" + regiao, assinaturas[i].assina},
                    {"NOME_" + regiao, assinaturas[i].nome},
                    {"CARGO_" + regiao, assinaturas[i].cargo},
                    {"CPF_" + regiao, assinaturas[i].cpf}});
    }
    SAVE_XML_DB(conexao, tabela, Documento(configuracao));
}

std::optional<Assinaturas> VerificaAssinatura(TDM& dm, int entidade) {
    return Verifica(dm, entidade, "Definir Assinaturas?", false);
}

std::optional<Assinaturas> VerificaAssinaturaDoAnexo(TDM& dm, int entidade) {
    return Verifica(dm, entidade, "Definir assinaturas?", true);
}

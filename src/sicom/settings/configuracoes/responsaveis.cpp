#include "sicom/settings/configuracoes/responsaveis.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/table/load_table.h"
#include "sicom/writers/campos_digitados.h"

#include <set>

namespace sicom {
namespace {

// What the replication copies: everything but the person's code, CPF and entity.
const QStringList kReplicados = {"TIPO_RESP",
                                 "NOME",
                                 "RG",
                                 "ORGAO_EXP",
                                 "CARGO",
                                 "DATA_INICIO",
                                 "DATA_FIM",
                                 "ESCOLARIDADE",
                                 "EMAIL",
                                 "CRC",
                                 "UF_CRC",
                                 "OAB",
                                 "UFOAB",
                                 "PROVIMENTO",
                                 "CNPJ_EMPRESA_TERC",
                                 "RAZAO_EMPRESA_TERC",
                                 "ENDERECO",
                                 "NUMERO",
                                 "BAIRRO",
                                 "CEP",
                                 "MUNICIPIO",
                                 "ESTADO",
                                 "DDDFONE",
                                 "FONE",
                                 "RESP_EMP",
                                 "RESP_LIQ",
                                 "RESP_PAG"};

const QStringList kImportados = {"EMPRESA",
                                 "CODIGO",
                                 "NOME",
                                 "CARGO",
                                 "RG",
                                 "ORGAO_EXP",
                                 "CPF",
                                 "ENDERECO",
                                 "NUMERO",
                                 "COMPLEMENTO",
                                 "BAIRRO",
                                 "MUNICIPIO",
                                 "ESTADO",
                                 "CEP",
                                 "DDDFONE",
                                 "FONE",
                                 "FILIACAO",
                                 "EMAIL",
                                 "ATIVO",
                                 "MATRICULA",
                                 "TIPO_RELAT",
                                 "CRC",
                                 "UF_CRC",
                                 "PROVIMENTO",
                                 "DATA_ALTERA",
                                 "CNPJ_EMPRESA_TERC",
                                 "RAZAO_EMPRESA_TERC",
                                 "ESCOLARIDADE",
                                 "OAB",
                                 "UFOAB",
                                 "RESP_EMP",
                                 "RESP_LIQ",
                                 "RESP_PAG"};

// 2018's register kept the report's kind of person, from which that year takes its court type.
QString TipoDoRelatorio(const QString& tipoRelatorio) {
    static const std::pair<const char*, const char*> kTipos[] = {
        {"AUTORIDADE", "7 - Outros"},
        {"CONTADOR", "4 - Contador"},
        {"FINANÇAS", "7 - Outros"},
        {"GESTOR", "2 - Gestor"},
        {"ORDENADOR", "1 - Gestor/Ordenador Despesa"},
        {"TESOUREIRO", "7 - Outros"},
        {"CONTROLE INTERNO", "5 - Controle Interno"},
        {"SETOR JURIDICO", "6 - Jurídico"},
    };
    for (const auto& [relatorio, tipo] : kTipos) {
        if (tipoRelatorio == QString::fromUtf8(relatorio))
            return QString::fromUtf8(tipo);
    }
    return {};
}

} // namespace

QStringList Provimentos() {
    return {"1 - Efetivo Cargo", "2 - Cargo Comissão", "3 - Tercerizado PF", "4 - Terceirzado PJ"};
}

QStringList Escolaridades() {
    return {"01 - FUNDAMENTAL - INCOMPLETO",
            "02 - FUNDAMENTAL - COMPLETO",
            "03 - MÉDIO - INCOMPLETO",
            "04 - MÉDIO - COMPLETO",
            "05 - SUPERIOR - INCOMPLETO",
            "06 - SUPERIOR - COMPLETO",
            "07 - PÓS-GRADUAÇÃO (LATO SENSO) - INCOMPLETO",
            "08 - PÓS-GRADUAÇÃO (LATO SENSO) - COMPLETO",
            "09 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL MESTRADO) - INCOMPLETO",
            "10 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL MESTRADO) - COMPLETO",
            "11 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL DOUTOR) - INCOMPLETO",
            "12 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL DOUTOR) - COMPLETO"};
}

QStringList UFs() {
    return {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
            "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
}

bool TipoTemProvimento(const QString& tipo) {
    const QString primeiro = tipo.trimmed().left(1);
    return !primeiro.isEmpty() && primeiro != u"1" && primeiro != u"2";
}

bool ProvimentoTemEmpresa(const QString& provimento) {
    return provimento.trimmed().startsWith(u'4');
}

CadastroDeResponsaveis::CadastroDeResponsaveis(TDM& dm, int empresa)
    : Cadastro(dm, {.table = "RESPONSAVEIS", .numbered = "CODIGO"},
               {.semRegistros = "Não há registros para excluir!!!",
                .pergunta = "Deseja excluir Gestor ?",
                .titulo = "Aviso",
                .sucesso = {}}),
      empresa_(empresa) {}

void CadastroDeResponsaveis::MudaEmpresa(int empresa) {
    empresa_ = empresa;
    Recarrega();
}

Table CadastroDeResponsaveis::Consulta() const {
    return LoadTable(Dm().Conexao().Query("SELECT * FROM RESPONSAVEIS WHERE EMPRESA = :empresa ORDER BY NOME, CODIGO",
                                          {{"empresa", empresa_}}));
}

NamedValues CadastroDeResponsaveis::Novo() const {
    return {{"RESP_EMP", "N"}, {"RESP_LIQ", "N"}, {"RESP_PAG", "N"}, {"CODIGO", 0}, {"EMPRESA", empresa_}};
}

void CadastroDeResponsaveis::Valida(const Row& linha) const {
    ExigePreenchidos(linha, {{"TIPO_RESP", "Campo \"Tipo de Responsável\" Obrigatório!!!"},
                             {"CPF", "Campo \"CPF do Responsável\" Obrigatório!!!"},
                             {"NOME", "Campo \"Nome do Responsável\" Obrigatório!!!"},
                             {"CARGO", "Campo \"Cargo do Responsável\" Obrigatório!!!"},
                             {"DATA_INICIO", "Campo \"Data de Inicio no Cargo\" Obrigatório!!!"},
                             {"DATA_FIM", "Campo \"Data Final no Cargo\" Obrigatório!!!"},
                             {"ESCOLARIDADE", "Campo \"Escolaridade\" Obrigatório!!!"},
                             {"EMAIL", "Campo \"Email do Responsável\" Obrigatório!!!"}});
    const QString tipo = linha.Text("TIPO_RESP").trimmed();
    if (tipo.startsWith(u'4')) {
        ExigePreenchidos(
            linha,
            {{"CRC", "Campo \"CRC\" Obrigatório quando o tipo de Responsável for \"4 - Contador\"!!!"},
             {"UF_CRC", "Campo \"UF do CRC\" Obrigatório quando o tipo de Responsável for \"4 - Contador\"!!!"}});
    }
    if (tipo.startsWith(u'6')) {
        ExigePreenchidos(
            linha, {{"OAB", "Campo \"OAB\" Obrigatório quando o tipo de Responsável for 6 - Jurídico!!!"},
                    {"UFOAB", "Campo \"UF da OAB\" Obrigatório quando o tipo de Responsável for 6 - Jurídico!!!"}});
        ExigeQueCaiba(OabDoResponsavel(linha["OAB"]), "OAB", linha.Text("OAB").trimmed(), "OAB", "UOC");
    }
    if (TipoTemProvimento(tipo))
        ExigePreenchidos(linha, {{"PROVIMENTO", "Campo \"Provimento\" Obrigatório!!!"}});
    if (ProvimentoTemEmpresa(linha.Text("PROVIMENTO"))) {
        ExigePreenchidos(linha, {{"CNPJ_EMPRESA_TERC", "Campo \"CNPJ Empresa Terceirizada\" Obrigatório!!!"},
                                 {"RAZAO_EMPRESA_TERC", "Campo \"Razão Empresa Terceirizada\" Obrigatório!!!"}});
    }
    ExigePreenchidos(linha, {{"ENDERECO", "Campo \"Logradouro\" Obrigatório!!!"},
                             {"NUMERO", "Campo \"Número do Logradouro\" Obrigatório!!!"},
                             {"BAIRRO", "Campo \"Bairro\" Obrigatório!!!"},
                             {"CEP", "Campo \"CEP\" Obrigatório!!!"},
                             {"MUNICIPIO", "Campo \"Cidade\" Obrigatório!!!"},
                             {"ESTADO", "Campo \"UF do Logradouro\" Obrigatório!!!"},
                             {"DDDFONE", "Campo \"DDD do Telefone\" Obrigatório!!!"},
                             {"FONE", "Campo \"Telefone\" Obrigatório!!!"}});
}

int ReplicaResponsavel(TDM& dm, const Row& pessoa) {
    QStringList atribuicoes;
    db::Parameters parametros{{"cpf", pessoa.Text("CPF").trimmed()}, {"empresa", pessoa["EMPRESA"]}};
    for (const QString& campo : kReplicados) {
        atribuicoes << campo + " = :" + campo.toLower();
        parametros.push_back({campo.toLower().toUtf8().constData(), pessoa[campo]});
    }
    db::Transaction transacao(dm.Conexao());
    const qint64 replicados =
        dm.Conexao().Execute("UPDATE RESPONSAVEIS SET " + atribuicoes.join(", ") +
                                 " WHERE TRIM(CPF) = CAST(:cpf AS VARCHAR(14)) AND EMPRESA <> :empresa",
                             parametros);
    transacao.Commit();
    return static_cast<int>(replicados);
}

std::unique_ptr<db::Connection> AbreResponsaveisDoAnoAnterior(TDM& dm) {
    if (dm.Exercicio() != 2018 && dm.Exercicio() != 2019)
        throw Error("Operação válida apenas no Exercício de 2018 ou 2019. ");
    const int anoAnterior = dm.Config().Ano() - 1;
    std::unique_ptr<db::Connection> anterior = dm.AbreConexaoAnoAnterior(anoAnterior);
    if (!anterior) {
        throw Error("Base do Exercício Anterior não encontrada. \nErro: " +
                    dm.Config().BaseDoExercicio(anoAnterior).Location());
    }
    return anterior;
}

ResultadoDaImportacao ImportaResponsaveis(TDM& dm, db::Connection& anterior) {
    const int exercicio = dm.Exercicio();

    std::set<std::pair<int, int>> existentes;
    for (const db::Row& linha : dm.Conexao().Query("SELECT EMPRESA, CODIGO FROM RESPONSAVEIS", {}))
        existentes.insert({linha.Int("EMPRESA"), linha.Int("CODIGO")});

    QStringList colunas = kImportados;
    colunas << "TIPO_RESP"
            << "DATA_INICIO"
            << "DATA_FIM";
    QStringList marcadores;
    for (const QString& coluna : colunas)
        marcadores << ":" + coluna.toLower();
    const QString insere =
        "INSERT INTO RESPONSAVEIS (" + colunas.join(", ") + ") VALUES (" + marcadores.join(", ") + ")";

    ResultadoDaImportacao resultado;
    const QDate inicio(exercicio, 1, 1);
    const QDate fim(exercicio, 12, 31);
    for (const db::Row& pessoa : anterior.Query("SELECT * FROM RESPONSAVEIS ORDER BY EMPRESA, CODIGO", {})) {
        if (existentes.contains({pessoa.Int("EMPRESA"), pessoa.Int("CODIGO")})) {
            ++resultado.existentes;
            continue;
        }
        db::Parameters valores;
        for (const QString& coluna : kImportados)
            valores.push_back({coluna.toLower().toUtf8().constData(), pessoa[coluna.toStdString()]});
        const QString tipo =
            exercicio == 2019 ? pessoa.Text("TIPO_RESP") : TipoDoRelatorio(pessoa.Text("TIPO_RELAT").trimmed());
        valores.push_back({"tipo_resp", tipo});
        valores.push_back({"data_inicio", inicio});
        valores.push_back({"data_fim", fim});
        try {
            dm.Conexao().Execute(insere, valores);
            ++resultado.importados;
        } catch (const Error& erro) {
            resultado.recusados
                << QString("%1/%2: %3").arg(pessoa.Text("EMPRESA"), pessoa.Text("CODIGO"), erro.Message());
        }
    }
    return resultado;
}

std::pair<QString, bool> MensagemDaImportacao(const ResultadoDaImportacao& resultado) {
    if (!resultado.recusados.isEmpty())
        return {QString("%1 responsáveis importados; %2 recusados:\n%3")
                    .arg(resultado.importados)
                    .arg(resultado.recusados.size())
                    .arg(resultado.recusados.join('\n')),
                false};
    if (resultado.importados == 0 && resultado.existentes == 0)
        return {"Nenhum responsável foi encontrado no exercício anterior: nada foi importado.", false};
    return {"Importação realizada com sucesso !", true};
}

} // namespace sicom

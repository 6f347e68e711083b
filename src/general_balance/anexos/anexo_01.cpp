#include "general_balance/anexos/anexo_01.h"

#include "core/print/relatorio.h"
#include "core/util/cpf_cnpj.h"
#include "core/util/text.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/dados.h"
#include "general_balance/digitacao.h"
#include "general_balance/execucao.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"

namespace general_balance {
namespace {

// After the six of the header.
constexpr CampoDoAnexo kCampos[] = {
    {"LINHA_NUMERO", FieldType::Integer},     {"LINHA_NOME", FieldType::Text, 100},
    {"LINHA_RG", FieldType::Text, 50},        {"LINHA_CPF", FieldType::Text, 50},
    {"LINHA_ENDERECO", FieldType::Text, 100}, {"LINHA_TELEFONE", FieldType::Text, 50},
    {"LINHA_EMAIL", FieldType::Text, 50},     {"LINHA_CARGO_TIPO", FieldType::Text, 30},
    {"LINHA_CARGO", FieldType::Text, 10},     {"LINHA_PERIODO", FieldType::Text, 50},
};
constexpr const char* kOrdem[] = {"LINHA_NUMERO"};
constexpr CelulaDoAnexo kCelulas[] = {
    {"LINHA_NOME", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
    {"LINHA_CARGO", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
    {"LINHA_RG", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
    {"LINHA_CPF", lrf::Tag::ColunaDado, FormaDaCelula::SoNumeros},
    {"LINHA_ENDERECO", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
    {"LINHA_TELEFONE", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
    {"LINHA_EMAIL", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
    {"LINHA_PERIODO", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
};
constexpr DescritorDoAnexo kAnexo01{
    .numero = "01", .numeroXml = 1, .campos = kCampos, .ordem = kOrdem, .celulas = kCelulas};

// The court's codes of the seven roles; the first two depend on the kind of the client's own entity.
struct Cargo {
    const char* tipo;
    const char* codigo; // Empty for a manager.
};
constexpr Cargo kCargos[] = {
    {"1 - Gestor/Ordenador Despesa", ""},
    {"2 - Gestor", ""},
    {"3 - Ordenador de Despesa", "51"},
    {"4 - Contador", "55"},
    {"5 - Controle Interno", "4323"},
    {"6 - Jurídico", "4265"},
    {"7 - Outros", "58"},
};

// The officers of TABEMPRESA whose default lines the typing starts with, in the order of their line numbers.
struct Oficial {
    int linha;
    const char* nome;
    const char* cpf;
    const char* tipo;
};
constexpr Oficial kOficiais[] = {
    {1, "NOME_AUTORID", "CPF_AUTORID", "1 - Gestor/Ordenador Despesa"},
    {2, "NOME_CONT", "CPF_CONT", "4 - Contador"},
    {3, "NOME_TESOU", "CPF_TESOU", "2 - Gestor"},
    {4, "NOME_ORDENA", "CPF_ORDENA", "3 - Ordenador de Despesa"},
    {5, "NOME_FINAN", "CPF_FINAN", "5 - Controle Interno"},
    {6, "NOME_ADMIN1", "CPF_ADMIN1", "7 - Outros"},
    {7, "NOME_ADMIN2", "CPF_ADMIN2", "7 - Outros"},
    {8, "NOME_ADMIN3", "CPF_ADMIN3", "7 - Outros"},
};

// The role checks of the validation: a role text or a court code that counts for each.
struct Exigencia {
    std::initializer_list<const char*> tipos;
    std::initializer_list<const char*> codigos;
};
const Exigencia kExigencias[] = {
    {{"1 - Gestor/Ordenador Despesa", "PREFEITO", "PREFEITO MUNICIPAL"}, {"4289", "4291"}},
    {{"2 - Gestor"}, {"4289", "4291"}},
    {{"3 - Ordenador de Despesa"}, {"51"}},
    {{"4 - Contador", "CONTADOR"}, {"55"}},
    {{"5 - Controle Interno", "CONTROLADOR INTERNO"}, {"4323"}},
};
constexpr int kExigenciasMinimas = 3;

constexpr auto kInstrucoes =
    "Instruções de Preenchimento:\n"
    "1) Para a Prestação de Contas Anuais de Governo devem constar no mínimo: o Prefeito (4289/4291), o Contador (55) "
    "e o Controlador Interno (4323); para a Prestação de Contas Anuais de Gestão, o Gestor/Ordenador de Despesa, o "
    "Contador e o Controlador Interno.\n"
    "2) Os arquivos enviados devem ser assinados digitalmente pelos responsáveis.\n"
    "3) Os responsáveis devem estar previamente cadastrados no sistema de cadastro do Tribunal de Contas.\n"
    "4) Verifique na aba Digitação (XML 01) os dados de cada responsável.";

// The address in one text, as the suite joins it; nothing when it holds no more than its separators.
constexpr auto kEnderecoDoResponsavel =
    "TRIM(COALESCE(ENDERECO, '') || ', ' || COALESCE(NUMERO, 'SN') || ' - ' || COALESCE(BAIRRO, '') || ' - ' || "
    "COALESCE(MUNICIPIO, '') || '/' || COALESCE(ESTADO, '') || ' ' || COALESCE(CEP, ''))";
constexpr auto kEnderecoDoFornecedor =
    "TRIM(COALESCE(ENDER, '') || ', ' || COALESCE(NUMERO, 'SN') || ' - ' || COALESCE(BAIRRO, '') || ' - ' || "
    "COALESCE(CEPCI, '') || '/' || COALESCE(UF, '') || ' ' || COALESCE(CEP, ''))";

QString Endereco(const QString& endereco) {
    QString separadores = endereco;
    separadores.remove(u',').remove(u'-');
    return separadores.trimmed().isEmpty() ? QString() : endereco;
}

// 5/03/2021: the day loses its leading zero, the month keeps it; "//" when there is no date.
QString DataDoPeriodo(const std::optional<QDate>& data) {
    if (!data || !data->isValid())
        return "//";
    return QString("%1/%2/%3").arg(data->day()).arg(data->month(), 2, 10, QChar(u'0')).arg(data->year());
}

NamedValues Junta(NamedValues valores, const NamedValues& mais) {
    valores.insert(valores.end(), mais.begin(), mais.end());
    return valores;
}

NamedValues Cabecalho(int entidade) {
    return {{"ENTIDADE", entidade}, {"ANEXO_NUMERO", 1}, {"ANEXO_DESCRICAO", "Anexo 1 - BG"},
            {"ANEXO_TIPO", 3},      {"GRUPO_NUMERO", 1}, {"GRUPO_DESCRICAO", "Grupo 1"}};
}

QString MensagemDeCargoInvalido(const QString& nome) {
    return "O tipo do cargo informado para o responsável \"" + nome +
           "\" é inválido ou está vazio. Verifique na aba Digitação (XML 01)";
}

Table Responsaveis(Execucao& execucao, const QString& arquivo) {
    const int entidade = EntidadeResponsavel(execucao);
    const int tipoEmpresaBase = GetDadosTipoEmpresaBase(execucao.dm);
    Table linhas = Cria_Tabela_XML01();
    int numero = 0;
    for (const db::Row& pessoa : execucao.dm.Conexao().Query(
             "SELECT EMPRESA, NOME, CARGO, TIPO_RESP, RG || IIF(ORGAO_EXP IS NOT NULL, ' ' || ORGAO_EXP, '') AS RG, "
             ":endereco AS ENDERECO, FONE, EMAIL, DATA_INICIO, DATA_FIM, CPF "
             "FROM RESPONSAVEIS WHERE EMPRESA = :empresa ORDER BY CODIGO",
             {{"endereco", db::Sql(kEnderecoDoResponsavel)}, {"empresa", entidade}})) {
        execucao.progress.ThrowIfCancelled();
        const QString cargo = CodigoDoCargo(pessoa.Text("TIPO_RESP"), tipoEmpresaBase);
        const auto data = [&](const char* coluna) {
            return pessoa.IsNull(coluna) ? std::nullopt : std::optional(pessoa.Date(coluna));
        };
        linhas.Append(Junta(Cabecalho(pessoa.Int("EMPRESA")),
                            NamedValues{{"LINHA_NUMERO", ++numero},
                                        {"LINHA_NOME", pessoa.Text("NOME")},
                                        {"LINHA_RG", pessoa.Text("RG")},
                                        {"LINHA_CPF", pessoa.Text("CPF")},
                                        {"LINHA_ENDERECO", Endereco(pessoa.Text("ENDERECO"))},
                                        {"LINHA_TELEFONE", pessoa.Text("FONE")},
                                        {"LINHA_EMAIL", pessoa.Text("EMAIL")},
                                        {"LINHA_CARGO_TIPO", pessoa.Text("CARGO")},
                                        {"LINHA_CARGO", cargo},
                                        {"LINHA_PERIODO", DataDoPeriodo(data("DATA_INICIO")) + " a " +
                                                              DataDoPeriodo(data("DATA_FIM"))}}));
        if (cargo == "X")
            execucao.GravaMemoValidacoes(arquivo, MensagemDeCargoInvalido(pessoa.Text("NOME")));
    }
    return linhas;
}

std::optional<lrf::Anexo> BG_XML_01(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo01, documentos.Primeiro(), EntidadeResponsavel(execucao), documentos.nota);
}

bool Conta(const Table& linhas, const Exigencia& exigencia) {
    return std::ranges::any_of(linhas, [&](const Row& linha) {
        const QString tipo = linha.Text("LINHA_CARGO_TIPO");
        const QString codigo = linha.Text("LINHA_CARGO");
        return std::ranges::any_of(exigencia.tipos, [&](const char* texto) { return tipo == QString(texto); }) ||
               std::ranges::any_of(exigencia.codigos, [&](const char* texto) { return codigo == QString(texto); });
    });
}

QStringList VerificaResponsaveis(const Table& linhas) {
    QStringList achados;
    const auto contadas = std::ranges::count_if(kExigencias, [&](const Exigencia& e) { return Conta(linhas, e); });
    if (contadas < kExigenciasMinimas)
        achados << kInstrucoes;
    for (const Row& linha : linhas) {
        QString achado;
        const auto vazio = [&](const char* campo) { return linha.Text(campo).trimmed().isEmpty(); };
        if (vazio("LINHA_NOME"))
            achado += ", Nome não foi informado";
        if (vazio("LINHA_RG"))
            achado += ", RG não foi informado";
        if (vazio("LINHA_CPF"))
            achado += ", CPF não foi informado";
        else if (!ValidaCPF(RetiraMascara(linha.Text("LINHA_CPF"))))
            achado += ", CPF inválido";
        if (vazio("LINHA_ENDERECO"))
            achado += ", Endereço não foi informado";
        if (vazio("LINHA_TELEFONE"))
            achado += ", Telefone não foi informado";
        if (vazio("LINHA_EMAIL"))
            achado += ", Email não foi informado";
        if (vazio("LINHA_CARGO_TIPO") || linha.Text("LINHA_CARGO") == "X")
            achado += ", Cargo não foi informado ou inválido";
        if (!achado.isEmpty())
            achados << "Linha : " + linha.Text("LINHA_NUMERO") + achado;
    }
    return achados;
}

} // namespace

Table Cria_Tabela_XML01() {
    return DocumentoVazio(kAnexo01);
}

int EntidadeResponsavel(Execucao& execucao) {
    if (execucao.chaves.Isolado())
        return execucao.chaves.Entidade();
    const Value menor = execucao.dm.Conexao().Scalar(db::Sql("SELECT MIN(EMPRESA) FROM TABEMPRESA WHERE TIPO = 1"));
    return menor.IsNull() ? 0 : menor.Int();
}

QString CodigoDoCargo(const QString& tipoResponsavel, int tipoEmpresaBase) {
    const QString tipo = tipoResponsavel.trimmed();
    for (const Cargo& cargo : kCargos) {
        if (tipo == QString::fromUtf8(cargo.tipo))
            return *cargo.codigo ? QString(cargo.codigo) : tipoEmpresaBase == 1 ? "4289" : "4291";
    }
    return "X";
}

QStringList TiposDeResponsavel() {
    QStringList tipos;
    for (const Cargo& cargo : kCargos)
        tipos << QString::fromUtf8(cargo.tipo);
    return tipos;
}

bool Cria_Xml01(Execucao& execucao, const QString& arquivo) {
    return CalculaDocumento(execucao, kAnexo01, arquivo, [&] { return Responsaveis(execucao, arquivo); });
}

RespostaDaDigitacao DigitarXML01(Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const QString& arquivo) {
    try {
        std::optional<Table> guardado = execucao.AbreAnexo(arquivo);
        conjuntos.Abre(1, guardado ? std::move(*guardado) : Cria_Tabela_XML01());
        return {true, {}};
    } catch (const Error& erro) {
        return {false, "Ocorreu um problema no procedimento DigitarXML01.\n" + QString::fromUtf8(erro.what())};
    }
}

void Conteudo_XML01(Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const QString& arquivo) {
    const int entidade = EntidadeResponsavel(execucao);
    db::Connection& conexao = execucao.dm.Conexao();
    std::map<QString, QString> oficiais; // By column.
    for (const db::Row& row :
         conexao.Query("SELECT * FROM TABEMPRESA WHERE EMPRESA = :empresa", {{"empresa", entidade}}))
        for (const Oficial& oficial : kOficiais)
            for (const char* coluna : {oficial.nome, oficial.cpf})
                oficiais[coluna] = row.Text(coluna);
    if (oficiais.empty())
        return;
    std::vector<Value> cpfs;
    for (const Oficial& oficial : kOficiais)
        cpfs.push_back(RetiraMascara(oficiais[oficial.cpf]));
    // The first supplier of each CPF gives the address, telephone, e-mail and identity number.
    std::map<QString, NamedValues> contatos;
    for (const db::Row& fornecedor : conexao.Query(
             "SELECT AUDESP_NUMERO, :endereco AS ENDERECO, TELEF, EMAIL, INEST "
             "FROM DESFOR WHERE :cpfs ORDER BY CODIF",
             {{"endereco", db::Sql(kEnderecoDoFornecedor)}, {"cpfs", db::In(db::Sql("AUDESP_NUMERO"), cpfs)}}))
        contatos.emplace(fornecedor.Text("AUDESP_NUMERO"),
                         NamedValues{{"LINHA_ENDERECO", Endereco(fornecedor.Text("ENDERECO"))},
                                     {"LINHA_TELEFONE", fornecedor.Text("TELEF")},
                                     {"LINHA_EMAIL", fornecedor.Text("EMAIL")},
                                     {"LINHA_RG", fornecedor.Text("INEST")}});
    const NamedValues semContato{{"LINHA_ENDERECO", ""}, {"LINHA_TELEFONE", ""}, {"LINHA_EMAIL", ""}, {"LINHA_RG", ""}};
    for (const Oficial& oficial : kOficiais) {
        const QString nome = oficiais[oficial.nome];
        if (nome.trimmed().isEmpty())
            continue;
        const QString cpf = RetiraMascara(oficiais[oficial.cpf]);
        const auto contato = contatos.find(cpf);
        const NamedValues valores =
            Junta(Junta(Cabecalho(entidade), contato == contatos.end() ? semContato : contato->second),
                  {{"LINHA_NUMERO", oficial.linha},
                   {"LINHA_NOME", nome},
                   {"LINHA_CPF", cpf},
                   {"LINHA_CARGO_TIPO", QString::fromUtf8(oficial.tipo)}});
        // A line of that number is updated; a new one goes through the sets' one insert, which admits it now. A set
        // whose stored layout lacks a field is told of, officer by officer.
        try {
            TableModel& conjunto = conjuntos.Conjunto(1);
            if (const auto linha = conjunto.Rows().Locate({{"LINHA_NUMERO", oficial.linha}})) {
                conjunto.Set(*linha, valores);
            } else {
                const ConjuntosDeDigitacao::ForaDaRotina foraDaRotina(conjuntos);
                conjuntos.NovaLinha(1, valores);
            }
        } catch (const Error& erro) {
            execucao.dm.Mensagem(AvisoDeEstrutura(arquivo, erro), MessageKind::Warning);
        }
    }
}

NamedValues NovaLinhaXML01(Execucao& execucao) {
    return Cabecalho(EntidadeResponsavel(execucao));
}

void AtualizaCargoeCjur(Execucao& execucao, Table& linhas) {
    const int tipoEmpresaBase = GetDadosTipoEmpresaBase(execucao.dm);
    for (Row& linha : linhas)
        linha.Set("LINHA_CARGO", CodigoDoCargo(linha.Text("LINHA_CARGO_TIPO"), tipoEmpresaBase));
}

bool BG_XML_01_Validar(Execucao& execucao, const QString& arquivo) {
    const std::optional<Table> documento = execucao.AbreAnexo(arquivo);
    return ValidaDocumento(execucao, kAnexo01, arquivo, documento ? &*documento : nullptr,
                           EntidadeResponsavel(execucao), VerificaResponsaveis);
}

void ImprimirXML01(Execucao& execucao) {
    try {
        Table responsaveis = Cria_Tabela_XML01();
        const QString nome = NomePrincipal(*AnexoPorNumero(Anexos(), u"01"), execucao.chaves.entidadePadrao);
        if (std::optional<Table> guardado = execucao.AbreAnexo(nome))
            for (const Row& linha : LinhasDaEntidade(kAnexo01, *guardado, EntidadeResponsavel(execucao)))
                responsaveis.AppendCopy(linha);
        PontuaDocumentos(responsaveis, {"LINHA_CPF"});
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/anexo_01.layout", {{"Responsaveis", responsaveis}});
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML01", erro);
    }
}

const Ganchos kGanchosAnexo01{.calcula = Cria_Xml01, .escreve = BG_XML_01};

} // namespace general_balance

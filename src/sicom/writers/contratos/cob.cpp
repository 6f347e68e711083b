// COB: the public works that had a contract signed, a commitment made or a contract amended in the month.

#include "core/util/text.h"
#include "sicom/writers/escritores.h"

#include <QStringList>

namespace sicom {
namespace {

const QString kNoCadastro =
    "Entre no Módulo Contas > Menu Cadastros Auxiliares > 15 - Cadastro de Obras e informe (CodObra: %1/%2)";

Verificacao Vazio(const char* codigo, const QString& descricao, const QString& campo) {
    return {codigo, descricao, QString("Campo \"%1\" não pode ser vazio").arg(campo), kNoCadastro};
}

const Verificacao kSemDescricao = Vazio("M.COB.0001", "Campo Descrição da Obra Inválido", "Descrição da Obra");
const Verificacao kSemLatitude = Vazio("M.COB.0002", "Campo Latitude da Obra Inválido", "Latitude da Obra");
const Verificacao kSemLongitude = Vazio("M.COB.0003", "Campo Longitude da Obra Inválido", "Longitude da Obra");
const Verificacao kSemUnidade =
    Vazio("M.COB.0004", "Campo Unidade de Medida da Obra Inválido", "Unidade de Medida da Obra");
// The message has never listed 02, which the court accepts all the same.
const Verificacao kUnidadeInvalida{"M.COB.0005", "Campo Unidade de Medida da Obra Inválido",
                                   "Campo \"Unidade de Medida da Obra\" com informação inválida (Valores Aceitos: "
                                   "01,11,12,21,22,23,31,32,41,42,51,52,53,54)",
                                   kNoCadastro};
const Verificacao kSemQuantidade = Vazio("M.COB.0006", "Campo Quantidade da Unidade de Medida da Obra Inválido",
                                         "Quantidade da Unidade de Medida da Obra");
const Verificacao kSemLocalizacao = Vazio("M.COB.0007", "Campo Localização da Obra Inválido", "Localização da Obra");
const Verificacao kSemBairro = Vazio("M.COB.0008", "Campo Bairro da Obra Inválido", "Bairro da Obra");
const Verificacao kSemNomeDoFiscal = Vazio("M.COB.0009", "Nome do Fiscal Obra Inválido", "Nome do Fiscal da Obra");
const Verificacao kSemCpfDoFiscal = Vazio("M.COB.0010", "CPF do Fiscal Obra Inválido", "CPF do Fiscal da Obra");

const QStringList kUnidadesDeMedida = {"01", "02", "11", "12", "21", "22", "23", "31",
                                       "32", "41", "42", "51", "52", "53", "54"};

struct ObraDoMes {
    Value orgao;
    Value unidade;
    QString numero;
    QString ano;
    QString especificacao;
    QString latitude;
    QString longitude;
    QString unidadeDeMedida;
    QString quantidade;
    QString localizacao;
    QString bairro;
    QString nomeDoFiscal;
    QString cpfDoFiscal;
};

// A work enters the month through a contract signed, an amendment dated or a commitment made in it. Contracts point
// to a work's SEQUENCIAL and commitments to its NUMERO.
constexpr char kObrasDoMes[] = R"(
    SELECT B.CODAUDESP AS CODORGAO, C.CODAUDESP AS CODUNIDADE, A.NUMERO, A.ANO, A.DESCRICAO, A.LAT_INICIAL,
           A.LONG_INICIAL, A.UNIDADE, A.QUANT, A.LOCALIZACAO, A.BAIRRO, F.NOME AS NOME_FISCAL, F.CPF AS CPF_FISCAL
    FROM CADOBRA A
    JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA
    JOIN TABUNIDADE C ON C.CODLO = A.CODLO
    LEFT JOIN CADFISCAL F ON F.CODIGO = (SELECT MIN(W.NUMFISCAL) FROM CADOBRAFISCAL W WHERE W.NUMOBRA = A.SEQUENCIAL)
    WHERE A.EMPRESA = :entidade
      AND (EXISTS (SELECT 1 FROM CONTRATOS_OBRA Z JOIN CONTRATOS K ON K.CODIGO = Z.CONTRATO
                   WHERE Z.CODOBRA = A.SEQUENCIAL AND K.DTASSI BETWEEN :inicio AND :fim)
           OR EXISTS (SELECT 1 FROM DESPES Z WHERE Z.CODOBRA = A.NUMERO AND Z.DATAE BETWEEN :inicio AND :fim)
           OR EXISTS (SELECT 1 FROM CONTRATOS_OBRA X JOIN CONTRATOSADITAMENTO D ON D.CONTRATO = X.CONTRATO
                      WHERE X.CODOBRA = A.SEQUENCIAL AND D.DTLAN BETWEEN :inicio AND :fim))
    ORDER BY A.NUMERO, A.ANO, A.SEQUENCIAL)";

ObraDoMes LeObra(const db::Row& row) {
    return {.orgao = row["CODORGAO"],
            .unidade = row["CODUNIDADE"],
            .numero = row.Text("NUMERO"),
            .ano = row.Text("ANO"),
            .especificacao = row.Text("DESCRICAO"),
            .latitude = row.Text("LAT_INICIAL"),
            .longitude = row.Text("LONG_INICIAL"),
            .unidadeDeMedida = row.Text("UNIDADE"),
            .quantidade = row.Text("QUANT"),
            .localizacao = row.Text("LOCALIZACAO"),
            .bairro = row.Text("BAIRRO"),
            .nomeDoFiscal = row.Text("NOME_FISCAL"),
            .cpfDoFiscal = SoNumeros(row.Text("CPF_FISCAL"))};
}

void Verifica(Arquivo& arquivo, const ObraDoMes& obra) {
    const QStringList qual = {obra.numero, obra.ano};
    const auto exige = [&](const QString& campo, const Verificacao& verificacao) {
        if (EmBranco(campo))
            arquivo.RegistraErro(verificacao, qual);
    };
    exige(obra.especificacao, kSemDescricao);
    exige(obra.latitude, kSemLatitude);
    exige(obra.longitude, kSemLongitude);
    exige(obra.unidadeDeMedida, kSemUnidade);
    if (!EmBranco(obra.unidadeDeMedida) && !kUnidadesDeMedida.contains(obra.unidadeDeMedida.left(2)))
        arquivo.RegistraErro(kUnidadeInvalida, qual);
    exige(obra.quantidade, kSemQuantidade);
    exige(obra.localizacao, kSemLocalizacao);
    exige(obra.bairro, kSemBairro);
    exige(obra.nomeDoFiscal, kSemNomeDoFiscal);
    exige(obra.cpfDoFiscal, kSemCpfDoFiscal);
}

} // namespace

void GeraCOB(Remessa& remessa, Arquivo& arquivo) {
    const std::vector<ObraDoMes> obras = remessa.Carrega(kObrasDoMes, LeObra);
    arquivo.Preve(obras.size());
    for (const ObraDoMes& obra : obras) {
        Verifica(arquivo, obra);
        // The court has always taken the first eight characters of a coordinate, and then only their digits.
        arquivo.EscreveLinha(10, {
                                     N(2, obra.orgao),
                                     N(2, obra.unidade),
                                     N(4, obra.numero),
                                     N(4, obra.ano),
                                     S(100, obra.especificacao),
                                     N(8, obra.latitude.left(8)),
                                     N(8, obra.longitude.left(8)),
                                     N(2, obra.unidadeDeMedida.left(2)),
                                     N(5, obra.quantidade),
                                     S(100, obra.localizacao),
                                     S(20, obra.bairro),
                                     S(50, obra.nomeDoFiscal),
                                     N(11, obra.cpfDoFiscal),
                                 });
    }
}

} // namespace sicom

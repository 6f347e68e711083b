// ORGAO: the body and its managers in office on the month's last day.

#include "core/util/text.h"
#include "sicom/writers/campos_digitados.h"
#include "sicom/writers/comum/signatario.h"
#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

const Verificacao kGestorSemCPF{
    "M.ORGAO.0001", "Gestor do Orgão inválido", "Campo \"Gestor do Orgão\" não foi informado",
    "Entre no Módulo Gerador TXT, clique no botão configurações e Informe os devidos responsáveis"};

const Verificacao kSemGestor{
    .codigo = "M.ORGAO.0002",
    .descricao = "Nenhum registro ref. Gestor do Orgão encontrado",
    .problema = "Verifique em Configurações > Responsáveis",
    .solucao = "O Tipo Responsável deve ser 1 ou 2 e a data inicial <= ao último dia do mês de geração e a data final "
               ">= ao último dia do mês de geração",
    .tipo = TipoErro::Advertencia,
    .semLinha = true};

constexpr char kGestores[] = R"(
    SELECT O.CODAUDESP, O.NOME AS ORGAO, O.TIPO_TCE, O.CGC, R.CPF, R.NOME, R.CARGO, R.BAIRRO, R.MUNICIPIO, R.ESTADO,
           R.CEP, R.EMAIL, R.DDDFONE, R.FONE, R.ENDERECO, R.NUMERO
    FROM TABEMPRESA O JOIN RESPONSAVEIS R ON R.EMPRESA = O.EMPRESA
    WHERE O.EMPRESA = :entidade AND :fim BETWEEN R.DATA_INICIO AND R.DATA_FIM
      AND SUBSTRING(R.TIPO_RESP FROM 1 FOR 1) IN ('1', '2')
    ORDER BY R.CODIGO)";

} // namespace

void GeraORGAO(Remessa& remessa, Arquivo& arquivo) {
    bool haGestor = false;
    for (const db::Row& gestor : remessa.conexao.Query(remessa.Sql(kGestores))) {
        haGestor = true;
        if (EmBranco(gestor.Text("CPF")))
            arquivo.RegistraErro(kGestorSemCPF);
        arquivo.EscreveLinha(10, {
                                     CodigoDigitado(gestor["CODAUDESP"]),
                                     N(11, gestor["CPF"]),
                                     DSBarra(remessa.periodo.first),
                                     DSBarra(remessa.periodo.last),
                                     S(50, gestor["ORGAO"]),
                                     CodigoDigitado(gestor["TIPO_TCE"]),
                                     N(14, gestor["CGC"]),
                                     S(50, gestor["NOME"]),
                                     S(50, gestor["CARGO"]),
                                     S(50, LogradouroDoResponsavel(gestor["ENDERECO"], gestor["NUMERO"])),
                                     S(20, gestor["BAIRRO"]),
                                     S(20, gestor["MUNICIPIO"]),
                                     S(2, gestor["ESTADO"]),
                                     N(8, gestor["CEP"]),
                                     N(12, FoneDoResponsavel(gestor["DDDFONE"], gestor["FONE"])),
                                     S(98, gestor["EMAIL"]),
                                 });
    }
    if (!haGestor)
        arquivo.RegistraErro(kSemGestor);
}

} // namespace sicom

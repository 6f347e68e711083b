// LOC: the annual budget law, the percentages that it authorises and its publication.

#include "platform/table/load_table.h"
#include "sicom/writers/anuais/lei.h"
#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

// A column whose absence is a warning.
struct Esperado {
    const char* coluna;
    const char* aviso;
    const char* nome;
};

constexpr Esperado kEsperados[] = {
    {"PERCE", "L.0033", "Percentual para autorização de abertura de crédito suplementar"},
    {"PERCOPCREDARO", "L.0034", "Percentual para autorização de Operações de Crédito por Antecipação de Receita"},
    {"PERCOPCREDINT", "L.0035", "Percentual para autorização de Operações de Crédito Interna"},
    {"TIPOPUB_LOA", "L.0036", "Tipo de Publicação da Lei Orçamentária"},
    {"LOCAL_PUBLICACAO", "L.0037", "Local de Publicação da Lei Orçamentária"},
    {"DTPUBLICACAO", "L.0038", "Data de Publicação da Lei Orçamentária"},
};

Verificacao NaoInformado(const Esperado& campo) {
    return {campo.aviso, "Parâmetros Orçamentário", campo.nome + QString(" não informado"),
            R"(Entre no "Módulo Orçamento e clique no menu "07 - Parâmetros > 07.02 - Orçamentário" e informe)",
            TipoErro::Advertencia};
}

} // namespace

void GeraLOC_LOA(Remessa& remessa, Arquivo& arquivo) {
    const Table parametros = LoadTable(remessa.conexao.Query(R"(
        SELECT LEI, DTLEI, PERCE, PERCOPCREDARO, PERCOPCREDINT, TIPOPUB_LOA, LOCAL_PUBLICACAO, DTPUBLICACAO
        FROM PARAMORC)"));
    const Row lei = parametros.IsEmpty() ? parametros.NewRow() : parametros[0];
    for (const Esperado& campo : kEsperados) {
        if (lei.Text(campo.coluna).trimmed().isEmpty())
            arquivo.RegistraErro(NaoInformado(campo));
    }
    arquivo.EscreveLinha(
        10, {NumeroEAno(lei.Text("LEI"), lei.Date("DTLEI")), DSBarra(lei.Date("DTLEI")), V(6, lei["PERCE"]),
             V(6, lei["PERCOPCREDARO"]), V(6, lei["PERCOPCREDINT"]), Brancos(278)});
    arquivo.EscreveLinha(
        11, {N(2, lei["TIPOPUB_LOA"]), S(300, lei["LOCAL_PUBLICACAO"]), DSBarra(lei.Date("DTPUBLICACAO"))});
}

} // namespace sicom

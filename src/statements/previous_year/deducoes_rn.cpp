#include "statements/previous_year/deducoes_rn.h"

namespace statements {
namespace {

struct Destino {
    const char* codigo;
    const char* nome;
    QStringList fontes;
};

// The trailing blank of the first caption is the stored text's.
const std::vector<Destino> kDestinos{
    {"900", "(-) DEDUÇÕES DA RECEITA (ORDINÁRIOS) ", {"", "000"}},
    {"901",
     "(-) DEDUÇÕES DA RECEITA (EDUCAÇÃO)",
     {"001", "015", "018", "019", "022", "013", "025", "058", "059", "060", "061"}},
    {"902",
     "(-) DEDUÇÕES DA RECEITA (SAÚDE)",
     {"002", "014", "042", "023", "041", "012", "064", "065", "066", "067", "068", "069", "070", "026"}},
    {"921",
     "(-) DEDUÇÕES DA RECEITA (SEGURIDADE SOCIAL)",
     {"021", "027", "029", "043", "046", "047", "048", "049", "055", "056", "062", "063"}},
    {"950", "RPPS", {"050", "051", "052", "053", "054", "057"}},
};

} // namespace

Nivel DeducaoRN(const Fonte& fonte) {
    for (const Destino& destino : kDestinos) {
        if (destino.fontes.contains(fonte.codigoTce.trimmed()))
            return {destino.codigo, destino.nome};
    }
    return {"903", "(-) DEDUÇÕES DA RECEITA (OUTRAS DESTINAÇÕES DE RECURSOS)"};
}

} // namespace statements

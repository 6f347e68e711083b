// Whether the court chart of CONPLA_TCE must be loaded again: each version of the chart is known by accounts or
// attributes that it has and older ones lack, or the reverse. The probes are sent as the suite has always sent them,
// a LIKE without a wildcard included.
#include "platform/db/connection.h"
#include "verification/verificacoes_cadastro.h"

namespace verification {
namespace {

enum class Desfecho {
    NaoAchaAtualiza,          // no row: the chart must be loaded again
    AchaAtualiza,             // a row: the chart must be loaded again
    ColunaVaziaAtualiza,      // a row whose column is blank: the chart must be loaded again
    ContagemAtualiza,         // the column's count is 1 or more: the chart must be loaded again
    ResultadoNaoAcha,         // the answer becomes: no row
    ResultadoAcha,            // the answer becomes: a row
    ResultadoAchaTermina,     // the answer becomes: a row; and no further probe runs
    ResultadoSemLinhaOuVazia, // the answer becomes: no row, or the column blank
    SemLinhaOuVaziaPulaUma,   // no row or the column blank: the answer becomes true, and the next probe is skipped
};

enum class Plano { Qualquer, Padrao };

struct Sonda {
    const char* uf; // "": every state
    int de;
    int ate;
    Plano plano;
    const char* sql;
    Desfecho desfecho;
    const char* coluna = "";
};

constexpr int kSempre = 9999;
using D = Desfecho;
using P = Plano;

// clang-format off
constexpr Sonda kSondas[] = {
    {"", 2021, kSempre, P::Qualquer, "SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE BALCO LIKE '23%' AND USUARIO IS NULL AND TIPO = 'A' AND IDENTIFICADOR_SUP_FINAN IS NULL ", D::AchaAtualiza},
    {"RO", 2021, 2021, P::Qualquer, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '113110199000000%' AND ESPECIFIC = '6' ", D::AchaAtualiza},
    {"RO", 2020, 2020, P::Qualquer, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '2371101%' AND D_C ='D' AND TIPO='A' ", D::AchaAtualiza},
    {"RO", 2019, 2019, P::Qualquer, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '2371101%' AND D_C ='X' AND TIPO='A' ", D::NaoAchaAtualiza},
    {"RO", 2022, kSempre, P::Qualquer, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '2371101%' AND D_C ='X' AND TIPO='A' ", D::NaoAchaAtualiza},
    {"RO", 2016, 2018, P::Qualquer, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO = '452230100000000' AND D_C = 'C'", D::NaoAchaAtualiza},
    {"", 2021, 2021, P::Padrao, "select balco from conpla_tce where balco like '4112199%' AND D_C = 'C' ", D::NaoAchaAtualiza},
    {"", 2020, 2020, P::Padrao, "select balco from conpla_tce where balco like '114111603%' and IDENTIFICADOR_SUP_FINAN = 'F' ", D::NaoAchaAtualiza},
    {"", 2019, 2019, P::Padrao, "select balco from conpla_tce where balco like '812311101%' AND DETALHA_ABERTURA = 'S' ", D::NaoAchaAtualiza},
    {"", 2019, 2019, P::Padrao, "select balco from conpla_tce where balco like '1237501%' AND TIPO = 'A' ", D::NaoAchaAtualiza},
    {"", 2018, 2018, P::Padrao, "select balco from conpla_tce where balco like '812311010%' AND TIPO = 'A' AND DETALHA_14 = 'S' ", D::NaoAchaAtualiza},
    {"", 2018, 2018, P::Padrao, "select balco from conpla_tce where balco like '23%' and tipo = 'A' and identificador_sup_finan not in ('P','X') ", D::AchaAtualiza},
    {"", 2017, 2017, P::Padrao, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '431919700%' ", D::NaoAchaAtualiza},
    {"", 2017, 2017, P::Padrao, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '211110500%' AND TIPO = 'S' ", D::NaoAchaAtualiza},
    {"RR", 2017, 2018, P::Qualquer, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '821120100%' AND TIPO = 'A' ", D::NaoAchaAtualiza},
    {"RR", 2016, 2016, P::Qualquer, "SELECT FIRST 1 balco FROM CONPLA_TCE WHERE BALCO like '622130100%' and especific like '%(9) Emissão de empenho e   (7)%'", D::AchaAtualiza},
    {"RR", 2015, 2015, P::Qualquer, "SELECT FIRST 1 balco FROM CONPLA_TCE WHERE BALCO like '115611%'", D::AchaAtualiza},
    {"AM", 2015, 2015, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '622920101' ", D::NaoAchaAtualiza},
    {"AM", 2016, 2016, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '638000000' ", D::AchaAtualiza},
    {"MT", 2016, 2016, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '211110152%' ", D::NaoAchaAtualiza},
    {"MT", 2017, kSempre, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '21111010401%' ", D::NaoAchaAtualiza},
    {"MT", 2017, 2017, P::Qualquer, "select first 1 balco, identificador_sup_finan from conpla_tce where tipo = 'A' and balco like '237%' order by identificador_sup_finan asc ", D::NaoAchaAtualiza},
    {"MT", 2020, 2020, P::Qualquer, "select first 1 balco from conpla_tce where tipo = 'A' and balco like '73211%' and especific like '%(58)%' ", D::NaoAchaAtualiza},
    {"MG", 2019, 2019, P::Qualquer, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '312110200%' ", D::AchaAtualiza},
    {"MG", 2018, 2018, P::Qualquer, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '2189198%' ", D::NaoAchaAtualiza},
    {"MG", 2017, 2017, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '2112206%' AND TIPO = 'A' ", D::NaoAchaAtualiza},
    {"MS", 2020, kSempre, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '113510801%' AND TIPO = 'A' ", D::NaoAchaAtualiza},
    {"MS", 2020, kSempre, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE (N2 IS NULL) ", D::AchaAtualiza},
    {"PI", 2015, 2015, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '5211%' and TIPO = 'A' AND ENCERRA=13", D::NaoAchaAtualiza},
    {"PI", 2016, 2016, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '112110100' ", D::NaoAchaAtualiza},
    {"PI", 2016, 2016, P::Qualquer, "SELECT A.BALCO FROM CONPLA_TCE A WHERE A.BALCO LIKE '7123109%' ", D::NaoAchaAtualiza},
    {"PI", 2019, 2019, P::Qualquer, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '113620101%' AND IDENTIFICADOR_SUP_FINAN = 'X' ", D::NaoAchaAtualiza},
    {"PI", 2020, 2020, P::Qualquer, "SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE BALCO like '23%' AND TIPO = 'A' AND IDENTIFICADOR_SUP_FINAN IS NULL ", D::AchaAtualiza},
    {"PE", 0, kSempre, P::Qualquer, "SELECT FIRST 1 IDENTIFICADOR_SUP_FINAN FROM CONPLA_TCE WHERE TIPO = 'A' AND BALCO LIKE '237' ORDER BY IDENTIFICADOR_SUP_FINAN ASCENDING", D::ColunaVaziaAtualiza, "IDENTIFICADOR_SUP_FINAN"},
    {"PE", 2016, 2016, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '1211503000%' and TIPO = 'A'", D::AchaAtualiza},
    // From here on each state assigns the answer, which is still false.
    {"RS", 0, 2015, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '111111912000000' and tipo = 'S' ", D::ResultadoNaoAcha},
    {"RS", 2016, 2016, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '111110200000000' and tipo = 'S' ", D::ResultadoNaoAcha},
    {"RS", 2019, 2019, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '464010100000000' ", D::ResultadoNaoAcha},
    {"RS", 2020, 2020, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '832310101090000' ", D::ResultadoNaoAcha},
    {"RS", 2021, 2021, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '6211%' AND D_C = 'X' ", D::ResultadoNaoAcha},
    {"BA", 0, 2015, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO LIKE '451120200%' AND TIPO = 'S'", D::ResultadoNaoAcha},
    {"BA", 2018, 2018, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE TITCO LIKE 'DDR- DISP. DEST. RECURSO UTILIZADA%' AND BALCO = '8211402000000' ", D::ResultadoNaoAcha},
    {"BA", 2016, 2017, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '6221100000000' AND TIPO = 'S'", D::ResultadoNaoAcha},
    {"BA", 2019, kSempre, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '6221100000000' AND TIPO = 'S'", D::ResultadoNaoAcha},
    {"PB", 0, kSempre, P::Qualquer, "SELECT FIRST 1 GRUPO FROM CONPLA_TCE WHERE TIPO = 'A' ORDER BY BALCO", D::SemLinhaOuVaziaPulaUma, "GRUPO"},
    {"PB", 0, 2015, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE balco like '121210601' and especific like '(5)' ", D::ResultadoNaoAcha},
    {"PA", 2018, 2018, P::Qualquer, "SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE TIPO = 'A' AND BALCO LIKE '8211201%'", D::ResultadoSemLinhaOuVazia, "BALCO"},
    {"PA", 2019, 2019, P::Qualquer, "SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE TIPO = 'A' AND BALCO LIKE '218810101%'", D::ResultadoAcha},
    {"PA", 2020, 2020, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO LIKE '237%' AND TIPO = 'A' AND COALESCE(IDENTIFICADOR_SUP_FINAN,'X') <> 'P'  ", D::AchaAtualiza},
    {"PR", 2016, kSempre, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE TIPO = 'S' AND BALCO LIKE '33231%' ORDER BY BALCO ASCENDING", D::ResultadoAchaTermina},
    {"PR", 0, 2015, P::Qualquer, "SELECT balco FROM CONPLA_TCE WHERE BALCO LIKE '85315%' ORDER BY BALCO ASCENDING", D::ResultadoNaoAcha},
    {"PR", 0, 2015, P::Qualquer, "SELECT COUNT(A.BALCO) AS EXISTE FROM CONPLA_TCE A WHERE A.tipo = 'A'  AND COALESCE(A.especific, '') = ''  AND A.BALCO IN ('2188101010101000000','1111102000000000000') ", D::ContagemAtualiza, "EXISTE"},
    // Overwrites what the probe of 85315 answered: PR 2015 is decided by the empty specifications and this one.
    {"PR", 2015, 2015, P::Qualquer, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '23581%' ", D::ResultadoNaoAcha},
};
// clang-format on

bool Aplica(const Sonda& sonda, const QString& uf, int exercicio, bool planoPadrao) {
    return (*sonda.uf == '\0' || uf == QLatin1String(sonda.uf)) && sonda.de <= exercicio && exercicio <= sonda.ate &&
           (sonda.plano == Plano::Qualquer || planoPadrao);
}

// What a probe found: whether a row came, and the named column of the first.
struct Achado {
    bool linha = false;
    QString coluna;
};

Achado Executa(db::Connection& conexao, const Sonda& sonda) {
    Achado achado;
    for (const db::Row& linha : conexao.Query(sonda.sql)) {
        achado.linha = true;
        if (*sonda.coluna)
            achado.coluna = linha.Text(sonda.coluna);
        break;
    }
    return achado;
}

} // namespace

bool TVerificacoesCadastro::VERIFICA_SE_ATUALIZA_PLANO() const {
    if (!Conexao().Exists("SELECT FIRST 1 BALCO FROM CONPLA_TCE"))
        return true;
    const int exercicio = Exercicio();
    bool resultado = false;
    for (std::size_t i = 0; i < std::size(kSondas); ++i) {
        const Sonda& sonda = kSondas[i];
        if (!Aplica(sonda, uf_, exercicio, utilizaPlanoPadrao_))
            continue;
        const Achado achado = Executa(Conexao(), sonda);
        const bool vazia = !achado.linha || achado.coluna.trimmed().isEmpty();
        switch (sonda.desfecho) {
        case Desfecho::NaoAchaAtualiza:
            if (!achado.linha)
                return true;
            break;
        case Desfecho::AchaAtualiza:
            if (achado.linha)
                return true;
            break;
        case Desfecho::ColunaVaziaAtualiza:
            if (achado.linha && achado.coluna.trimmed().isEmpty())
                return true;
            break;
        case Desfecho::ContagemAtualiza:
            if (achado.coluna.toLongLong() >= 1)
                return true;
            break;
        case Desfecho::ResultadoNaoAcha: resultado = !achado.linha; break;
        case Desfecho::ResultadoAcha: resultado = achado.linha; break;
        case Desfecho::ResultadoAchaTermina: return achado.linha;
        case Desfecho::ResultadoSemLinhaOuVazia: resultado = vazia; break;
        case Desfecho::SemLinhaOuVaziaPulaUma:
            if (vazia) {
                resultado = true;
                ++i;
            }
            break;
        }
    }
    return resultado;
}

} // namespace verification

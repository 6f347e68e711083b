// The element lists and line filters of the national layout of RGF annex 1, which the states' layouts take and
// patch: E is the commitment's element in the court's chart, O its CATEC.
#pragma once

#include "fiscal_reports/rgf1/medida.h"

namespace fiscal_reports::rgf1 {

// The element lists of the court's layout, in its order.
inline const QStringList kP3{
    "3.1.20%",       "3.1.22%",       "3.1.31%",       "3.1.32%",       "3.1.35%",       "3.1.36%",
    "3.1.40%",       "3.1.41%",       "3.1.42%",       "3.1.45%",       "3.1.46%",       "3.1.50%",
    "3.1.60%",       "3.1.67%",       "3.1.71%",       "3.1.72%",       "3.1.73%",       "3.1.74%",
    "3.1.75%",       "3.1.76%",       "3.1.93%",       "3.1.94%",       "3.1.99%",       "3.1.__.04%",
    "3.1.__.11%",    "3.1.90.12%",    "3.1.__.16%",    "3.1.90.17%",    "3.1.__.41%",    "3.1.__.67%",
    "3.1.90.91.01%", "3.1.90.91.02%", "3.1.90.91.08%", "3.1.90.91.11%", "3.1.90.91.14%", "3.1.90.91.17%",
    "3.1.90.91.20%", "3.1.90.91.25%", "3.1.90.91.26%", "3.1.90.91.27%", "3.1.90.91.97%", "3.1.90.91.99%",
    "3.1.90.92.04%", "3.1.90.92.11%", "3.1.90.92.12%", "3.1.90.92.16%", "3.1.90.92.17%", "3.1.90.92.91%",
    "3.1.90.92.94%", "3.1.90.92.96%", "3.1.90.92.98%", "3.1.90.92.99%", "3.1.90.94.01%", "3.1.90.94.02%",
    "3.1.90.94.14%", "3.1.90.94.15%", "3.1.90.94.98%", "3.1.90.94.99%", "3.1.__.96%",    "3.1.__.99%",
    "3.1.91.91.99%", "3.1.91.92.04%", "3.1.91.92.91%", "3.1.91.92.96%", "3.1.91.92.98%", "3.1.91.92.99%",
    "3.1.91.94.98%", "3.1.91.94.99%", "3.1.95.91%",    "3.1.95.92%",    "3.1.95.94%",    "3.1.96.91%",
    "3.1.96.92%",    "3.1.96.94%"};
inline const QStringList kP4{"3.1.__.07%",    "3.1.__.13%",    "3.1.90.92.07%", "3.1.90.92.13%", "3.1.91.91.51%",
                             "3.1.91.91.52%", "3.1.91.91.53%", "3.1.91.91.54%", "3.1.91.92.13%", "3.1.91.94.51%",
                             "3.1.91.92.05%", "3.1.91.92.06%", "3.1.91.92.07%", "3.1.91.92.08%", "3.1.91.92.09%",
                             "3.1.91.92.10%", "3.1.91.92.11%", "3.1.91.92.12%", "3.1.91.92.51%"};
// The court's list has 3.1.90.04.04 among the benefits, where 3.1.90.05.04 belongs: it would count a temporary
// contract twice and leave a benefit out.
inline const QStringList kP5{"3.1.90.05.01%", "3.1.90.05.03%", "3.1.90.05.04%", "3.1.90.05.09%",
                             "3.1.90.05.10%", "3.1.90.05.98%", "3.1.90.05.99%", "3.1.90.92.05%"};
inline const QStringList kP5Sem98e99{"3.1.90.05.01%", "3.1.90.05.03%", "3.1.90.05.04%",
                                     "3.1.90.05.09%", "3.1.90.05.10%", "3.1.90.92.05%"};
inline const QStringList kP7{"3.1.90.01%",    "3.1.90.91.09%", "3.1.90.91.12%", "3.1.90.91.15%",
                             "3.1.90.91.18%", "3.1.90.91.23%", "3.1.90.91.24%", "3.1.90.91.28%",
                             "3.1.90.91.29%", "3.1.90.92.01%", "3.1.90.94.03%", "3.1.90.94.04%"};
inline const QStringList kP8{"3.1.90.03%",    "3.1.90.91.10%", "3.1.90.91.13%", "3.1.90.91.16%", "3.1.90.91.19%",
                             "3.1.90.91.30%", "3.1.90.91.31%", "3.1.90.91.36%", "3.1.90.91.37%", "3.1.90.92.59%",
                             "3.1.90.94.06%", "3.1.90.94.13%", "3.1.90.92.03%"};
inline const QStringList kP9{"3.1.90.05.05%", "3.1.90.05.06%", "3.1.90.05.07%", "3.1.90.05.08%"};
inline const QStringList kP9Com98e99 = kP9 + QStringList{"3.1.90.05.98%", "3.1.90.05.99%"};
inline const QStringList kP10{"3.3.__.34%", "3.3.90.92.34%"};

// The chart of 2018, which 2019 reads for the months of the previous exercise: old elements on CATEC, detailed
// codes on the element.
inline const QStringList kO3Catec{"3.1.__.04%", "3.1.__.07%", "3.1.__.08%", "3.1.__.11%", "3.1.90.12%",
                                  "3.1.__.16%", "3.1.90.17%", "3.1.__.67%", "3.1.__.96%", "3.1.__.99%"};
inline const QStringList kO3Elemento{"3.1.__.91.01%", "3.1.__.91.02%", "3.1.__.91.08%", "3.1.__.91.11%",
                                     "3.1.__.91.14%", "3.1.__.91.17%", "3.1.__.91.20%", "3.1.__.91.25%",
                                     "3.1.__.91.26%", "3.1.__.91.27%", "3.1.__.91.97%", "3.1.__.91.99%",
                                     "3.1.__.94.01%", "3.1.__.94.02%", "3.1.__.94.14%", "3.1.__.94.15%",
                                     "3.1.__.94.99%", "3.1.71.70%",    "3.1.__.92%"};
inline const QStringList kO3Excecoes{"3.1.__.92.01%", "3.1.__.92.03%", "3.1.__.92.05%", "3.1.__.92.13%",
                                     "3.1.__.92.59%"};
inline const QStringList kO7Elemento{"3.1.__.91.09%", "3.1.__.91.12%", "3.1.__.91.15%", "3.1.__.91.18%",
                                     "3.1.__.91.23%", "3.1.__.91.24%", "3.1.__.91.28%", "3.1.__.91.29%",
                                     "3.1.__.92.01%", "3.1.__.92.03%", "3.1.__.94.03%", "3.1.__.94.04%"};
inline const QStringList kO8Elemento{"3.1.__.91.10%", "3.1.__.91.13%", "3.1.__.91.16%", "3.1.__.91.19%",
                                     "3.1.__.91.3%",  "3.1.__.92.59%", "3.1.__.94.06%", "3.1.__.94.13%"};

Condicao E(const QStringList& padroes);
Condicao EouO(const QStringList& elemento, const QStringList& catec, QStringList excetoElemento = {});
Condicao ComFonte(Condicao condicao, Fonte fonte);
// Takes nothing, as the court's "LIKE '-1%'" does.
inline const Condicao kNada{};
Medida M(Condicao atual, Condicao anterior, bool apuracao = false);
Medida M(const Condicao& ambas, bool apuracao = false);

// The twelve-month filters of one exercise, by line.
struct Filtros {
    Medida ativo, patronais, beneficios, aposentadorias, pensoes, outrosBeneficios, terceirizacao;
    Medida demissao, judicial, anteriores, vinculados;
};

Filtros Filtros2019(bool previdenciaNoAnterior);
Filtros Filtros2020();
Filtros Filtros2021();

Linha<Medida> Sql(int codigo, Niveis niveis, const char* descricao, Medida medida);
Linha<Medida> Total(const char* grupo, int codigo, Niveis niveis, const char* descricao, const char* impressao = "1");
// The expense lines 1 to 16 and the caption row.
Catalogo1 Despesa(Filtros f);
// The current-net-revenue section of the exercise, codes 17 on.
const Catalogo1& RclNacional(int ano);

} // namespace fiscal_reports::rgf1

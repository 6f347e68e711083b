-- TCE_PCASP.FDB: the court's reference tables, shared by every exercise.

-- The national classification of expense (UF 'ZZ').
CREATE TABLE TABCATEC (
    UF        VARCHAR(2) NOT NULL,
    ANO       INTEGER NOT NULL,
    CATEC     VARCHAR(12) NOT NULL,
    DESCRICAO VARCHAR(250),
    PRIMARY KEY (UF, ANO, CATEC)
);

-- The court's codes for deductions from revenue.
CREATE TABLE TABRECEITA_DEPARA (
    UF        VARCHAR(2) NOT NULL,
    ANO       INTEGER NOT NULL,
    CODRE     VARCHAR(9) NOT NULL,
    DESCRICAO VARCHAR(200),
    TIPO      VARCHAR(1),
    PRIMARY KEY (UF, ANO, CODRE)
);

-- The sources of funds that a revenue code admits.
CREATE TABLE TABRECEITA_FONTE (
    EXERCICIO    INTEGER,
    UF           VARCHAR(2),
    CODRE        VARCHAR(25),
    FONTE_ORIGEM VARCHAR(1),
    FRG          VARCHAR(3),
    FRC          VARCHAR(4),
    VINGRUPO     VARCHAR(3)
);

-- What an account of the closed year's chart became in the open year's.
CREATE TABLE CORRELACAO (
    UF            VARCHAR(2),
    ANO           VARCHAR(4),
    CONTAANTERIOR VARCHAR(21),
    CONTAATUAL    VARCHAR(21),
    UNIQUE (UF, ANO, CONTAANTERIOR)
);

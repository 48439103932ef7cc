-- What the gallery's pages show, on top of testing/database/schema.sql. The names are made up.

insert tTK_SetSubj (acSubject, acName, acCode) values
    ('ALPINUM', 'Alpinum, trgovina in storitve d.o.o.', '10482733'),
    ('BREZA', 'Mizarstvo Breza s.p.', '27719045'),
    ('CVET', 'Cvetličarna Zvonček d.o.o.', '38206614'),
    ('DRAVA', 'Dravski prevozi d.d.', '41573982'),
    ('GRIČ', 'Vinska klet Grič z.o.o.', '52840117'),
    ('JAVOR', 'Pekarna Javor d.o.o.', '60395528'),
    ('KRAS', 'Kraški kamen s.p.', '71026459'),
    ('LIPA', 'Gostilna Pri lipi d.o.o.', '83947260'),
    ('SOČA', 'Soški elektromonter d.o.o.', '90158376'),
    ('ŽUŽEK', 'Čebelarstvo Žužek d.o.o.', '12345679')

insert tSV_SetDocType (acDocType, acName, acWorkPlace, acFiscalDevice) values
    ('3000', 'Izdani račun', 'PE1', 'B1'),
    ('3100', 'Dobropis', 'PE1', 'B1'),
    ('3200', 'Maloprodajni račun', 'TRG1', 'B2'),
    ('3900', 'Avansni račun', 'PE1', 'B1')

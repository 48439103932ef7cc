-- Users and rights for the tests and the gallery. Run it after authorization.sql.
--
--   Ana (1)   may do everything.
--   Bor (2)   is in the group Prodaja. He may read the application, and change invoices for 10 days; he may not open
--             PLACE, run SQL, copy form settings, or see the goods movements of other clerks.
--   Cene (3)  has no rights at all.

insert dbo.tSV_Principal (anId, anType, acName, acTitle, anActive) values
    (1, 0, 'ana', 'Ana Novak', 1),
    (2, 0, 'bor', 'Bor Kranjc', 1),
    (3, 0, 'cene', 'Cene Zupan', 0),
    (1, 1, 'prodaja', 'Prodaja', 1)

insert dbo.tSV_GroupMember (anGroupId, anId) values (1, 2)

insert dbo.tSV_Function (acName, acParent, acDescription) values
    ('APPL', null, 'Program'),
    ('PROMET', 'APPL', 'Blago'),
    ('RACUNI', 'PROMET', 'Računi'),
    ('DOBROPISI', 'RACUNI', 'Dobropisi'),
    ('PROMETNOTUSERNOTECLERK', 'PROMET', 'Dokumenti drugih referentov'),
    ('NAROC', 'APPL', 'Naročila'),
    ('NAROCNOTUSERNOTECLERK', 'NAROC', 'Naročila drugih referentov'),
    ('PLACE', 'APPL', 'Plače'),
    ('SIF', 'APPL', 'Nastavitve'),
    ('SIFFORMCOPY', 'SIF', 'Kopiranje nastavitev'),
    ('SIFPROGRUNSQL', 'SIF', 'Izvajanje SQL'),
    ('SIFPROGRAMFINDDS', 'SIF', 'Pregled poizvedb'),
    ('SIFMAILJOURNALCERTUSR', 'SIF', 'Certifikati drugih uporabnikov')

insert dbo.tSV_Security (acEntity, anId, anType, anSelect, anUpdate, anUpdatePeriod, anDelete) values
    ('APPL', 1, 0, 1, 1, 32767, 1),
    ('APPL', 1, 1, 1, 0, 0, 0),
    ('RACUNI', 1, 1, 1, 1, 10, 0),
    ('PROMETNOTUSERNOTECLERK', 1, 1, 0, 0, 0, 0),
    ('SIF', 1, 1, 0, 0, 0, 0),
    ('PLACE', 1, 1, 1, 0, 0, 0),
    ('PLACE', 2, 0, 0, 0, 0, 0)

-- Bor may change document type 3000, see his own documents of 3100, and nothing of 1000.
insert dbo.tSV_Entity (anKind, anId, acName, acTitle, acDocType) values
    (1, 1, '1000', 'Prevzem', '1000'),
    (1, 2, '3000', 'Račun', '3000'),
    (1, 3, '3100', 'Dobropis', '3100'),
    (2, 1, 'Closed', 'Zaključen', '1000'),
    (2, 2, 'Closed', 'Zaključen', '3000')

insert dbo.tSV_Security (anKind, acEntity, anId, anSelect, anUpdate, anDelete, anOwnerSelect)
select anKind, anId, 1, 1, 1, 1, 1 from dbo.tSV_Entity

insert dbo.tSV_Security (anKind, acEntity, anId, anType, anSelect, anUpdate, anOwnerSelect) values
    (1, '2', 1, 1, 1, 1, 0),
    (1, '3', 2, 0, 0, 0, 1),
    (2, '2', 1, 1, 1, 0, 0)
GO
